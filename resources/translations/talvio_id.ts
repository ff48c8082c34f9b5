<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Lanjutan</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* Setiap rekaman sebaiknya tidak lebih dari 3 menit.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Tagar</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>Kami memilih pergi ke bulan karena itu sulit.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#Tantangan</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>Perbaiki Ungkapan</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>Aku sama Budi tadinya mau ke toko, tapi udah tutup sekarang.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>Budi dan saya tadinya akan pergi ke toko, tetapi sekarang toko itu sudah tutup.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>Terjemahan Otomatis</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Bahasa Tujuan</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Di mana toiletnya?</translation>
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
        <translation>Perekaman dimulai</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Perekaman dihentikan</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Mentranskripsi…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>Catatan baru: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>1 catatan dihapus. Urungkan dengan Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>%1 catatan dihapus. Urungkan dengan Ctrl+Z.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>Tidak dapat mengimpor %1: tidak ada folder sementara</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>Tidak dapat menempatkan rekaman: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Mendekode</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>Tidak dapat mentranskripsi %1: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>Batas bulanan 1000 transkripsi telah tercapai.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>bagian %1 dari %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>Transkripsi gagal (bagian %1 dari %n): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>Transkripsi gagal: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>Transkripnya kosong.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧Inggris</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸Spanyol</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵Jepang</translation>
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
        <translation>Tidak ada folder untuk menyimpannya</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Tidak dapat menghapus %1</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>Kunci hanya satu baris</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Tidak dapat membuat folder untuk %1</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>Berikan alamat lengkap, diawali dengan http:// atau https://</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>Layanan chat</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>Perbaikan ungkapan, terjemahan, penerjemahan lisan, jawaban, dan tagar memerlukan layanan chat. Berikan alamat chat yang kompatibel dengan OpenAI: alamat Ollama adalah http://127.0.0.1:11434/v1/chat/completions, server llama.cpp http://127.0.0.1:8080/v1/chat/completions. Relay yang dijalankan aplikasi sendiri langsung memakainya; relay yang Anda jalankan sendiri memakai opsinya sendiri (&quot;Chat&quot; di README-nya).</translation>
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
        <translation>misalnya llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>Model saat &quot;GPT-4&quot; dipilih (opsional)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>sama seperti di atas</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>Kunci (tersimpan: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>Kunci (opsional)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>ketik kunci baru untuk menggantinya</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>tidak perlu untuk server lokal</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>Simpan kunci</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Hapus kunci</translation>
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
        <translation>Ketik kuncinya dulu.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>Kunci tidak tersimpan: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>Kunci tidak terhapus: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Menguji…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>Layanan chat menjawab, tetapi balasannya kosong.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>Layanan chat menjawab: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>Relay di %1 tidak dapat dihubungi.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>Layanan chat tidak menjawab tepat waktu.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>Relay menjawab dengan galat (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>Relay menjawab dengan galat (%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Jawaban tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>Relay sedang sibuk; coba lagi sebentar lagi.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>Hapus Semua Pesan?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>Semua pesan akan dihapus secara permanen. Yakin ingin melanjutkan?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Hapus Semua</translation>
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
        <translation>Tetap berjalan di baki sistem saat jendela ditutup</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>Tidak ada baki sistem di desktop ini: menutup jendela akan keluar dari aplikasi.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>Ketik catatan baru ke jendela aktif</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>Ekspor catatan…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>Ekspor catatan</translation>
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
        <translation>Diekspor ke %1. Klik untuk membuka foldernya.</translation>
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
        <translation>Bawaan sistem</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>&quot;Mulai/hentikan rekaman&quot; terdaftar sebagai pintasan global; Anda dapat mengubah tombolnya di pengaturan sistem.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>&quot;Mulai/hentikan rekaman&quot; terdaftar sebagai pintasan global: %1. Anda dapat mengubahnya di pengaturan sistem.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>Untuk memulai dan menghentikan rekaman dari mana saja, ikat perintah &quot;talvio toggle&quot; ke sebuah tombol di pengaturan keyboard desktop Anda (GNOME: Pengaturan &gt; Papan Ketik &gt; Pintasan Khusus; KDE: Pengaturan Sistem &gt; Pintasan &gt; Tambah Perintah).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>Catatan yang direkam dari pintasan atau baki sistem diketik di tempat Anda sedang bekerja.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>Tidak tersedia di desktop ini: catatan baru hanya disalin.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>Tidak ada catatan untuk diekspor.</translation>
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
        <translation>Tidak ada yang menjawab di %1 dan talvio-relay tidak ditemukan untuk dijalankan di sana</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Tidak dapat menjalankan %1: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>Tidak dapat menjalankan relay di %1: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>tidak menjawab tepat waktu</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>berhenti</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>Menampilkan lebih banyak atau lebih sedikit</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>Aku sama temenku mau nonton, tapi tiketnya udah abis semua.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>Teman saya dan saya hendak menonton film, tetapi semua tiketnya sudah habis terjual.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>Relay tidak dapat dihubungi</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>Relay tidak menjawab tepat waktu</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>Relay menolak rekaman</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>Jawaban relay tidak dapat dibaca</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Tidak ada ucapan yang dikenali</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>Batas bulanan tercapai</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>Rekaman tidak dapat dibaca</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>Rekaman tidak dapat dimulai</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>Layanan chat tidak menjawab</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>Balasan tidak dapat diucapkan</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>Relay di %1 tidak dapat dihubungi. Pastikan relay berjalan dan jaringan tersambung; rekaman disimpan dan dikirim ulang saat relay menjawab.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>Relay di %1 tidak menjawab tepat waktu. Rekaman disimpan dan dikirim ulang saat relay menjawab.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>Relay tidak dapat mentranskripsi rekaman: &quot;%1&quot;. Rekaman disimpan: coba lagi dari daftar.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>Relay tidak dapat mentranskripsi rekaman. Rekaman disimpan: coba lagi dari daftar.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>Jawaban relay tidak dapat dibaca. Rekaman disimpan: coba lagi dari daftar.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>Tidak ada ucapan yang dikenali dalam rekaman. Rekaman disimpan: coba lagi atau buang dari daftar.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>Batas bulanan 1000 transkripsi telah tercapai; batas dimulai lagi pada %1. Rekaman disimpan sampai saat itu.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>Rekaman tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>Tidak ada mikrofon, atau rekaman tidak dapat dimulai: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>Layanan chat tidak menjawab: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>Layanan chat tidak menjawab (%1). Catatan tetap berisi transkrip.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>Balasan tidak dapat diucapkan (%1). Catatan dibuat tanpa suara.</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>Relay sedang sibuk, mencoba lagi</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Relay di %1 sedang sibuk (&quot;%2&quot;), mencoba lagi: rekaman disimpan dan dikirim ulang saat relay punya ruang.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Relay di %1 sedang sibuk, mencoba lagi: rekaman disimpan dan dikirim ulang saat relay punya ruang.</translation>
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
        <translation>Masukan</translation>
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
        <translation>Beri Ulasan Aplikasi</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>Kami memakai API Whisper dan GPT untuk semua fitur di atas, jadi sebagian informasi suara dan teks akan terlihat oleh penyedia API. Selain itu, catatan Anda hanya disimpan di perangkat.</translation>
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
        <translation>Hapus Semua</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Putar Suara</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>Arsipkan Suara</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>Salin catatan baru ke papan klip</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>Menghapus semua catatan, setelah konfirmasi</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>Mulai/hentikan rekaman</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>tidak ada bus sesi</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>portal desktop tidak punya pintasan global</translation>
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
        <translation>Impor audio…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>File audio dan video (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua file (*)</translation>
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
        <translation>Mode Tanya Jawab</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>Sebenarnya tentang apa festival musik Woodstock tahun 1969?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>Penerjemahan Simultan</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>Aktifkan untuk menerjemahkan otomatis antarbahasa yang dipilih dan membacakannya.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Bahasa Tujuan</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Di mana toiletnya?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>Putar contoh lisan</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Inggris</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Mandarin</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Prancis</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Jerman</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Jepang</translation>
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
        <translation>Swedia</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polandia</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Denmark</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandia</translation>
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
        <translation>Gulir daftar bahasa</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Kebijakan Privasi</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Ketentuan Penggunaan</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Kredit</translation>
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
        <translation>Impor audio…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>Hapus catatan yang dipilih?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>Menampilkan kolom pencarian (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ Tersalin</translation>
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
        <translation>Putar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>Menyalin teks catatan</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>Aplikasi Lain dari Pengembang Ini</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1, lalu %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>tagar %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>Tekan + atau Spasi untuk merekam</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>Tidak ada catatan yang cocok dengan &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>Tidak ada catatan dengan tag ini</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Gulir catatan</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter menampilkan seluruh teks, Spasi memilih, Delete menghapus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>Tampilkan seluruh teks</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Tampilkan lebih sedikit</translation>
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
        <translation>Transkripsikan catatan suara Anda dengan mudah berkat pengenalan ucapan kami yang canggih.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>Aktifkan Mikrofon</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>Perbaiki Ungkapan</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>Ubah bahasa lisan Anda menjadi tulisan yang elegan dan sesuai tata bahasa.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>Terjemahan Otomatis</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>Terjemahkan ucapan Anda ke bahasa lain dan dengarkan.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>Mulai</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>%1 dari %n bagian selesai</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>bagian %1 dari %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, diimpor %2</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>Rekaman %1</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>Mengirim ulang… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>Mengirim ulang…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Coba lagi</translation>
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
        <translation>Mentranskripsi…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>Batas rekaman 3 menit karena ukuran file</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Sembunyikan</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>Hentikan dan transkripsikan (Spasi)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>Rekam (Spasi)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>Sembunyikan tips batas rekaman</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Hentikan perekaman</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekam</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>Merekam. Tekan untuk berhenti dan mentranskripsi.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>Memulai rekaman hingga 3 menit; hasilnya menjadi catatan.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>Ucapan dalam bahasa %1 tidak dikenali relay ini: lihat &quot;Transcription&quot; di README relay untuk menambahkan mesinnya.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>Memerlukan layanan chat, yang tidak disediakan relay ini: atur di &lt;a href=&quot;#chat-service&quot;&gt;Layanan chat&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>tidak ada bus sesi</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>portal desktop tidak menyediakan keyboard</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>portal desktop tidak membuat sesi desktop jarak jauh</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>akses keyboard tidak diberikan</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>sesi desktop jarak jauh ditutup</translation>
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
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>Cari catatan</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>Menutup pencarian dan menampilkan semua catatan</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>Menampilkan catatan dengan &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>Tampilkan semua catatan</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>Salin Sekaligus</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>Salin catatan yang dipilih (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>Hapus Sekaligus</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>Hapus catatan yang dipilih (Delete)</translation>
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
        <translation>Woodstock adalah festival musik yang diadakan di sebuah peternakan sapi perah di Bethel, New York, pada 15–18 Agustus 1969. Dipromosikan sebagai &quot;tiga hari damai dan musik&quot;, festival ini menarik lebih dari 400.000 orang, jauh melebihi perkiraan panitia.
Jimi Hendrix, Janis Joplin, The Who, Santana, dan banyak lainnya tampil di tengah hujan, lumpur, dan kekurangan makanan, tetapi penonton tetap damai.
Festival ini menjadi simbol kontrabudaya tahun 1960-an: harapan satu generasi akan perdamaian, kebersamaan, dan kebebasan, serta penolakannya terhadap Perang Vietnam.</translation>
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
        <translation>Pengaturan</translation>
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
        <translation>Tampilkan semua catatan</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>Alamat relay tidak dipakai: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>Rekam</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Tampilkan Talvio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: merekam</translation>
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
        <translation>Catatan dihapus</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>%1 catatan dihapus</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>Mengembalikan yang dihapus (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>Saya harus belanja dan mengantar pakaian ke binatu sebelum makan malam nanti.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>Suara Perempuan</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>Suara Laki-laki</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Suara perempuan</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>Mati: suara laki-laki</translation>
    </message>
</context>
</TS>
