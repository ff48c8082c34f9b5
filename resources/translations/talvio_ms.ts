<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Lanjutan</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* Setiap rakaman tidak boleh melebihi 3 minit.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Tanda pagar</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>Kami memilih untuk ke bulan kerana ia sukar.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#Cabaran</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>Gilap Ungkapan</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>Aku dengan Ali nak pergi kedai tadi, tapi dah tutup la pulak.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>Ali dan saya mahu pergi ke kedai, tetapi kedai itu sudah tutup sekarang.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>Terjemah Automatik</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Bahasa Sasaran</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Di manakah tandas?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Recording started</source>
        <translation>Rakaman dimulakan</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Rakaman dihentikan</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Sedang mentranskrip…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>Nota baharu: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>1 nota dipadam. Buat asal dengan Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>%1 nota dipadam. Buat asal dengan Ctrl+Z.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>Tidak dapat mengimport %1: tiada folder sementara</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>Tidak dapat meletakkan rakaman: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Menyahkod</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>Tidak dapat mentranskripsi %1: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>Had bulanan 1000 transkripsi telah dicapai.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>bahagian %1 daripada %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>Transkripsi gagal (bahagian %1 daripada %n): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>Transkripsi gagal: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>Transkrip kosong.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧Inggeris</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸Sepanyol</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵Jepun</translation>
    </message>
    <message>
        <source>I&apos;d like a coffee with milk, please.</source>
        <translation>I&apos;d like a coffee with milk, please.</translation>
    </message>
    <message>
        <source>Me gustaría un café con leche, por favor.</source>
        <translation>Me gustaría un café con leche, por favor.</translation>
    </message>
    <message>
        <source>ミルク入りのコーヒーをお願いします。</source>
        <translation>ミルク入りのコーヒーをお願いします。</translation>
    </message>
</context>
<context>
    <name>ChatService</name>
    <message>
        <source>There is no folder to keep it</source>
        <translation>Tiada folder untuk menyimpannya</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Tidak dapat membuang %1</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>Kunci hanya satu baris</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Tidak dapat mencipta folder untuk %1</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>Berikan alamat penuh, bermula dengan http:// atau https://</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>Perkhidmatan sembang</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>Gilapan, terjemahan, pentafsiran, jawapan dan tanda pagar memerlukan perkhidmatan sembang. Berikan alamat sembang yang serasi dengan OpenAI: alamat Ollama ialah http://127.0.0.1:11434/v1/chat/completions, pelayan llama.cpp pula http://127.0.0.1:8080/v1/chat/completions. Geganti yang dimulakan sendiri oleh aplikasi menggunakannya serta-merta; geganti yang anda jalankan sendiri menggunakan pilihannya sendiri (&quot;Chat&quot; dalam README-nya).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>contohnya llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>Model apabila &quot;GPT-4&quot; dipilih (pilihan)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>sama seperti di atas</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>Kunci (disimpan: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>Kunci (pilihan)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>taip kunci baharu untuk menggantikannya</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>tidak perlu untuk pelayan setempat</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>Simpan kunci</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Buang kunci</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Uji</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>Taip kunci dahulu.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>Kunci tidak disimpan: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>Kunci tidak dibuang: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Menguji…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>Perkhidmatan sembang menjawab, tetapi balasannya kosong.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>Perkhidmatan sembang menjawab: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>Geganti di %1 tidak dapat dihubungi.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>Perkhidmatan sembang tidak menjawab dalam masa.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>Geganti menjawab dengan ralat (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>Geganti menjawab dengan ralat (%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Jawapan tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>Geganti sedang sibuk; cuba lagi sebentar nanti.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>Kosongkan Semua Mesej?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>Semua mesej akan dibuang secara kekal. Anda pasti mahu meneruskan?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Kosongkan Semua</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Terus berjalan dalam dulang sistem apabila tetingkap ditutup</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>Tiada dulang sistem pada desktop ini: menutup tetingkap akan keluar dari aplikasi.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>Taip nota baharu ke dalam tetingkap aktif</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>Eksport nota…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>Eksport nota</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Teks biasa (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>Dieksport ke %1. Klik untuk menunjukkan folder.</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>Mikrofon: %1</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>System default</source>
        <translation>Lalai sistem</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>&quot;Mula/henti rakaman&quot; didaftarkan sebagai pintasan global; anda boleh menukar kekuncinya dalam tetapan sistem.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>&quot;Mula/henti rakaman&quot; didaftarkan sebagai pintasan global: %1. Anda boleh menukarnya dalam tetapan sistem.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>Untuk memulakan dan menghentikan rakaman dari mana-mana, ikat arahan &quot;talvio toggle&quot; pada satu kekunci dalam tetapan papan kekunci desktop anda (GNOME: Tetapan &gt; Papan Kekunci &gt; Pintasan Tersuai; KDE: Tetapan Sistem &gt; Pintasan &gt; Tambah Arahan).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>Nota yang dirakam daripada pintasan atau dulang sistem ditaip di tempat anda sedang bekerja.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>Tidak tersedia pada desktop ini: nota baharu hanya disalin.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>Tiada nota untuk dieksport.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Tidak dapat menulis %1: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>Tiada apa yang menjawab di %1 dan talvio-relay tidak ditemui untuk dimulakan di situ</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Tidak dapat memulakan %1: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>Tidak dapat memulakan geganti di %1: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>ia tidak menjawab dalam masa</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>ia berhenti</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>Menunjukkan lebih banyak atau kurang daripadanya</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>Aku dengan kawan aku nak tengok wayang, tapi semua dah habis jual.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>Kawan saya dan saya mahu menonton wayang, tetapi semua tiket sudah habis dijual.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>Geganti tidak dapat dihubungi</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>Geganti tidak menjawab dalam masa</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>Geganti menolak rakaman</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>Jawapan geganti tidak dapat dibaca</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Tiada pertuturan dikenal pasti</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>Had bulanan dicapai</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>Rakaman tidak dapat dibaca</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>Rakaman tidak dapat dimulakan</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>Perkhidmatan sembang tidak menjawab</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>Balasan tidak dapat dituturkan</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>Geganti di %1 tidak dapat dihubungi. Pastikan ia sedang berjalan dan rangkaian tersambung; rakaman disimpan dan dihantar semula apabila geganti menjawab.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>Geganti di %1 tidak menjawab dalam masa. Rakaman disimpan dan dihantar semula apabila geganti menjawab.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>Geganti tidak dapat mentranskripsi rakaman: &quot;%1&quot;. Rakaman disimpan: cuba semula dari senarai.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>Geganti tidak dapat mentranskripsi rakaman. Rakaman disimpan: cuba semula dari senarai.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>Jawapan geganti tidak dapat dibaca. Rakaman disimpan: cuba semula dari senarai.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>Tiada pertuturan dikenal pasti dalam rakaman. Ia disimpan: cuba semula atau buang dari senarai.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>Had bulanan 1000 transkripsi telah dicapai; ia bermula semula pada %1. Rakaman disimpan sehingga itu.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>Rakaman tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>Tiada mikrofon, atau rakaman tidak dapat dimulakan: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>Perkhidmatan sembang tidak menjawab: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>Perkhidmatan sembang tidak menjawab (%1). Nota mengekalkan transkrip.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>Balasan tidak dapat dituturkan (%1). Nota dibuat tanpa suara.</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>Geganti sedang sibuk, mencuba semula</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Geganti di %1 sedang sibuk (&quot;%2&quot;), mencuba semula: rakaman disimpan dan dihantar semula apabila geganti ada ruang.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Geganti di %1 sedang sibuk, mencuba semula: rakaman disimpan dan dihantar semula apabila geganti ada ruang.</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>Maklum balas</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Review This App</source>
        <translation>Nilai Aplikasi Ini</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>Kami menggunakan API Whisper dan GPT untuk semua ciri di atas, jadi sebahagian maklumat suara dan teks akan kelihatan kepada pembekal API. Selain itu, rekod anda hanya disimpan secara setempat.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Kosongkan Semua</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Main Bunyi</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>Arkibkan Bunyi</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>Salin nota baharu ke papan keratan</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>Memadam semua nota, selepas pengesahan</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>Mula/henti rakaman</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>tiada bas sesi</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>portal desktop tiada pintasan global</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>portal desktop tidak membuat sesi pintasan</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>pintasan ditolak</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>portal desktop tidak mengikat pintasan</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>Menunggu</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>Import audio…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>Fail audio dan video (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua fail (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>Mod Soal Jawab</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>Sebenarnya festival muzik Woodstock pada tahun 1969 itu tentang apa?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>Tafsiran Serentak</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>Hidupkan untuk terjemahan automatik antara bahasa yang dipilih dan membacanya dengan kuat.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Bahasa Sasaran</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Di manakah tandas?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>Main sampel pertuturan</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Inggeris</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cina</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Sepanyol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Perancis</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Itali</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Jerman</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Jepun</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arab</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugis</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turki</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Melayu</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Belanda</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sweden</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poland</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Denmark</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnam</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Scroll the languages</source>
        <translation>Tatal senarai bahasa</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Dasar Privasi</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Terma Penggunaan</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Penghargaan</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Talvio</source>
        <translation>Talvio</translation>
    </message>
</context>
<context>
    <name>MemosView</name>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>Cari (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>Import audio…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>Padamkan nota yang dipilih?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>Menunjukkan medan carian (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ Disalin</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>Menyalin teks nota</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>Lagi Aplikasi daripada Pembangun Ini</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1, kemudian %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>tanda pagar %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>Tekan + atau Space untuk merakam</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>Tiada nota sepadan dengan &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>Tiada nota dengan tag ini</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Tatal nota</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter menunjukkan seluruh teks, Space memilih, Delete memadam</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>Tunjukkan seluruh teks</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Tunjukkan kurang</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>Suara ke Teks</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>Transkripsikan nota suara anda dengan mudah menggunakan pengecaman pertuturan kami yang canggih.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>Dayakan Mikrofon</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>Gilap Ungkapan</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>Ubah pertuturan anda menjadi tulisan yang elegan dan betul dari segi tatabahasa.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>Seterusnya</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>Terjemah Automatik</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>Terjemahkan pertuturan anda ke bahasa lain dan dengar ia dibacakan.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>Mula</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>%1 daripada %n bahagian selesai</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>bahagian %1 daripada %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, diimport %2</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>Rakaman %1</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>Menghantar semula… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>Menghantar semula…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Cuba semula</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Buang</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>Sedang mentranskrip…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>Had rakaman 3 minit kerana saiz fail</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Sembunyi</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>Henti dan transkripsi (Space)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>Rakam (Space)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>Sembunyikan petua had rakaman</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Hentikan rakaman</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rakam</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>Sedang merakam. Tekan untuk berhenti dan mentranskrip.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>Memulakan rakaman sehingga 3 minit; ia menjadi nota.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>Pertuturan dalam %1 tidak dikenal pasti oleh geganti ini: lihat &quot;Transcription&quot; dalam README geganti untuk menambah enjin baginya.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>Memerlukan perkhidmatan sembang, yang tidak ditawarkan geganti ini: sediakan satu di &lt;a href=&quot;#chat-service&quot;&gt;Perkhidmatan sembang&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>tiada bas sesi</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>portal desktop tidak menawarkan papan kekunci</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>portal desktop tidak membuat sesi desktop jauh</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>papan kekunci tidak dibenarkan</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>sesi desktop jauh telah ditutup</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>Cari dengan suara</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Kosongkan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>Cari nota</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>Menutup carian dan menunjukkan semua nota</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>Menunjukkan nota dengan &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>Tunjukkan semua nota</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>Salin Berkelompok</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>Salin nota yang dipilih (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>Padam Berkelompok</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>Padamkan nota yang dipilih (Delete)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>Woodstock ialah festival muzik yang diadakan di sebuah ladang tenusu di Bethel, New York, dari 15 hingga 18 Ogos 1969. Diwar-warkan sebagai &quot;tiga hari keamanan dan muzik&quot;, ia menarik lebih 400,000 orang, jauh melebihi jangkaan penganjur.
Jimi Hendrix, Janis Joplin, The Who, Santana dan ramai lagi membuat persembahan dalam hujan, lumpur dan kekurangan makanan, namun orang ramai kekal aman.
Ia menjadi simbol budaya balas tahun 1960-an: harapan satu generasi terhadap keamanan, kemasyarakatan dan kebebasan, serta penentangannya terhadap Perang Vietnam.</translation>
    </message>
    <message>
        <source>en2es</source>
        <comment>sound name</comment>
        <translation>en2es</translation>
    </message>
    <message>
        <source>en2esman</source>
        <comment>sound name</comment>
        <translation>en2esman</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>Tunjukkan semua nota</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>Alamat geganti tidak digunakan: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>Rakam</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Tunjukkan Talvio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Henti</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: merakam</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: memproses</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>Nota dipadam</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>%1 nota dipadam</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Buat asal</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>Memulihkan apa yang dipadam (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>Saya perlu membeli barang dapur dan menghantar pakaian ke kedai dobi sebelum makan malam nanti.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>Suara Wanita</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>Suara Lelaki</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Suara wanita</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>Mati: suara lelaki</translation>
    </message>
</context>
</TS>
