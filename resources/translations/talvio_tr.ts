<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* Her kayıt en fazla 3 dakika olmalıdır.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>Ay&apos;a gitmeyi seçiyoruz, çünkü zor.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#Zorluk</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>İfadeyi Geliştir</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>Ben ve Ali markete gidecektik ama şimdi kapanmış işte.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>Ali ile ben markete gidecektik ama market artık kapalı.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>Otomatik Çeviri</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Hedef Dil</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Tuvalet nerede?</translation>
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
        <translation>Kayıt başladı</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Kayıt durdu</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Yazıya dökülüyor…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>Yeni not: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>1 not silindi. Ctrl+Z ile geri alın.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>%1 not silindi. Ctrl+Z ile geri alın.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>%1 içe aktarılamıyor: geçici klasör yok</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>Kayıt yerleştirilemiyor: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Çözülüyor</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>%1 yazıya dökülemiyor: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>Aylık 1000 yazıya dökme sınırına ulaşıldı.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>parça %1/%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>Yazıya dökme başarısız (parça %1/%n): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>Yazıya dökme başarısız: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>Metin boş.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧İngilizce</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸İspanyolca</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵Japonca</translation>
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
        <translation>Onu saklayacak bir klasör yok</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>%1 kaldırılamadı</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>Anahtar tek satırdır</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>%1 klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>http:// veya https:// ile başlayan tam adresi girin</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>Sohbet hizmeti</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>İfade geliştirme, çeviri, tercümanlık, yanıtlar ve etiketler bir sohbet hizmeti gerektirir. OpenAI uyumlu bir sohbet adresi girin: Ollama&apos;nınki http://127.0.0.1:11434/v1/chat/completions, llama.cpp sunucusununki http://127.0.0.1:8080/v1/chat/completions. Uygulamanın kendi başlattığı aktarıcı onu hemen kullanır; sizin çalıştırdığınız bir aktarıcı kendi seçeneklerini kullanır (README dosyasındaki &quot;Chat&quot;).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>örneğin llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>&quot;GPT-4&quot; seçildiğinde model (isteğe bağlı)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>yukarıdakiyle aynı</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>Anahtar (saklandı: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>Anahtar (isteğe bağlı)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>değiştirmek için yeni bir anahtar yazın</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>yerel sunucu için gerekmez</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>Anahtarı sakla</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Anahtarı kaldır</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Dene</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>Önce anahtarı yazın.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>Anahtar saklanmadı: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>Anahtar kaldırılmadı: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Deneniyor…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>Sohbet hizmeti yanıt verdi, ancak yanıt boş.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>Sohbet hizmeti yanıt verdi: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>%1 adresindeki aktarıcıya ulaşılamadı.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>Sohbet hizmeti zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>Aktarıcı bir hatayla yanıt verdi (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>Aktarıcı bir hatayla yanıt verdi (%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Yanıt okunamadı: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>Aktarıcı meşgul; birazdan yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>Tüm Mesajlar Silinsin mi?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>Tüm mesajlar kalıcı olarak silinecek. Devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tümünü Sil</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Pencere kapatıldığında sistem tepsisinde çalışmaya devam et</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>Bu masaüstünde sistem tepsisi yok: pencereyi kapatmak uygulamadan çıkar.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>Yeni notları etkin pencereye yaz</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>Notları dışa aktar…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>Notları dışa aktar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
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
        <translation>Düz metin (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>%1 konumuna aktarıldı. Klasörü göstermek için tıklayın.</translation>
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
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>&quot;Kaydı başlat/durdur&quot; genel kısayol olarak kaydedildi; tuşlarını sistem ayarlarından değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>&quot;Kaydı başlat/durdur&quot; genel kısayol olarak kaydedildi: %1. Sistem ayarlarından değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>Kaydı her yerden başlatıp durdurmak için masaüstünüzün klavye ayarlarında &quot;talvio toggle&quot; komutunu bir tuşa atayın (GNOME: Ayarlar &gt; Klavye &gt; Özel Kısayollar; KDE: Sistem Ayarları &gt; Kısayollar &gt; Komut Ekle).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>Kısayoldan veya sistem tepsisinden kaydedilen notlar, çalıştığınız yere yazılır.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>Bu masaüstünde kullanılamaz: yeni notlar yalnızca kopyalanır.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>Dışa aktarılacak not yok.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 yazılamadı: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>%1 adresinde yanıt veren yok ve orada başlatılacak talvio-relay bulunamadı</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>%1 başlatılamadı: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>%1 adresinde aktarıcı başlatılamadı: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>zamanında yanıt vermedi</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>durdu</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>Daha fazlasını veya azını gösterir</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>Ben ve arkadaşım sinemaya gidecektik ama hepsi tükenmişti yani.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>Arkadaşım ve ben sinemaya gidecektik ama tüm biletler tükenmişti.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>Aktarıcıya ulaşılamadı</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>Aktarıcı zamanında yanıt vermedi</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>Aktarıcı kaydı reddetti</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>Aktarıcının yanıtı okunamadı</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Konuşma tanınmadı</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>Aylık sınıra ulaşıldı</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>Kayıt okunamadı</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>Kayıt başlatılamadı</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>Sohbet hizmeti yanıt vermedi</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>Yanıt seslendirilemedi</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>%1 adresindeki aktarıcıya ulaşılamadı. Çalıştığını ve ağın açık olduğunu kontrol edin; kayıt saklanır ve aktarıcı yanıt verdiğinde yeniden gönderilir.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>%1 adresindeki aktarıcı zamanında yanıt vermedi. Kayıt saklanır ve aktarıcı yanıt verdiğinde yeniden gönderilir.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>Aktarıcı kaydı yazıya dökemedi: &quot;%1&quot;. Kayıt saklandı: listeden yeniden deneyin.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>Aktarıcı kaydı yazıya dökemedi. Kayıt saklandı: listeden yeniden deneyin.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>Aktarıcının yanıtı okunamadı. Kayıt saklandı: listeden yeniden deneyin.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>Kayıtta konuşma tanınmadı. Kayıt saklandı: listeden yeniden deneyin ya da silin.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>Aylık 1000 yazıya dökme sınırına ulaşıldı; sınır %1 tarihinde yenilenir. Kayıt o zamana kadar saklanır.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>Kayıt okunamadı: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>Mikrofon yok veya kayıt başlatılamadı: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>Sohbet hizmeti yanıt vermedi: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>Sohbet hizmeti yanıt vermedi (%1). Not, metni korur.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>Yanıt seslendirilemedi (%1). Not sessiz oluşturuldu.</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>Aktarıcı meşgul, yeniden deneniyor</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>%1 adresindeki aktarıcı meşgul (&quot;%2&quot;), yeniden deneniyor: kayıt saklanır ve aktarıcıda yer açıldığında yeniden gönderilir.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>%1 adresindeki aktarıcı meşgul, yeniden deneniyor: kayıt saklanır ve aktarıcıda yer açıldığında yeniden gönderilir.</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>Geri Bildirim</translation>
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
        <translation>Uygulamayı Değerlendir</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>Yukarıdaki tüm özellikler için Whisper ve GPT API&apos;lerini kullanıyoruz; bu nedenle bazı ses ve metin bilgileri API sağlayıcısı tarafından görülebilir. Bunun dışında kayıtlarınız yalnızca cihazınızda saklanır.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tümünü Sil</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Sesi Çal</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>Sesi Arşivle</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>Yeni notları panoya kopyala</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>Onaydan sonra tüm notları siler</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>Kaydı başlat/durdur</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>oturum veri yolu yok</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>masaüstü portalında genel kısayollar yok</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>masaüstü portalı kısayol oturumu oluşturmadı</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>kısayol reddedildi</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>masaüstü portalı kısayolu atamadı</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>Bekliyor</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>Ses içe aktar…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>Ses ve video dosyaları (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>Soru-Cevap Modu</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>1969&apos;daki Woodstock müzik festivali aslında neyle ilgiliydi?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>Eş Zamanlı Çeviri</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>Seçilen diller arasında otomatik çeviri yapıp sesli okumak için açın.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Hedef Dil</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Tuvalet nerede?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>Sesli örneği oynat</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Çince</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransızca</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>İtalyanca</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonca</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korece</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arapça</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portekizce</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hintçe</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Endonezce</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tayca</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malayca</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Felemenkçe</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>İsveççe</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lehçe</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danca</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fince</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamca</translation>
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
        <translation>Dilleri kaydır</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Kullanım Koşulları</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Emeği Geçenler</translation>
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
        <translation>Ara (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>Ses içe aktar…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>Seçili notlar silinsin mi?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>Arama alanını gösterir (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ Kopyalandı</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>Notun metnini kopyalar</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>Geliştiricinin Diğer Uygulamaları</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1, ardından %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>etiketler %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>Kaydetmek için + veya Boşluk tuşuna basın</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>&quot;%1&quot; ile eşleşen not yok</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>Bu etikete sahip not yok</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Notları kaydır</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter metnin tamamını gösterir, Boşluk seçer, Delete siler</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>Metnin tamamını göster</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Daha az göster</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>Sesten Metne</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>Gelişmiş konuşma tanıma ile sesli notlarınızı kolayca yazıya dökün.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>Mikrofonu Etkinleştir</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>İfadeyi Geliştir</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>Konuşmanızı zarif ve dil bilgisi açısından doğru bir yazıya dönüştürün.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>Otomatik Çeviri</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>Konuşmanızı başka bir dile çevirin ve sesli dinleyin.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>Başlayın</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>%n parçadan %1 tanesi tamamlandı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>parça %1/%n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, %2 tarihinde içe aktarıldı</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>%1 kaydı</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>Yeniden gönderiliyor… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>Yeniden gönderiliyor…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>At</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>Yazıya dökülüyor…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>Dosya boyutu nedeniyle kayıt sınırı 3 dakikadır</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>Durdur ve yazıya dök (Boşluk)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>Kayda başla (Boşluk)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>Kayıt sınırı ipucunu gizle</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Kaydı durdur</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kayda başla</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>Kaydediliyor. Durdurup yazıya dökmek için basın.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>En fazla 3 dakikalık bir kayıt başlatır; kayıt nota dönüşür.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>Bu aktarıcı şu dillerdeki konuşmayı tanımıyor: %1. Bir motor eklemek için aktarıcının README dosyasındaki &quot;Transcription&quot; bölümüne bakın.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>Bu aktarıcının sunmadığı bir sohbet hizmeti gerekiyor: &lt;a href=&quot;#chat-service&quot;&gt;Sohbet hizmeti&lt;/a&gt; altından ayarlayın.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>oturum veri yolu yok</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>masaüstü portalı klavye sunmuyor</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>masaüstü portalı uzak masaüstü oturumu oluşturmadı</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>klavye izni verilmedi</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>uzak masaüstü oturumu kapatıldı</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>Sesle ara</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>Notlarda ara</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>Aramayı kapatır ve tüm notları gösterir</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>&quot;%1&quot; içeren notlar gösteriliyor</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>Tüm notları göster</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>Toplu Kopyala</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>Seçili notları kopyala (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>Toplu Sil</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>Seçili notları sil (Delete)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>Woodstock, 15–18 Ağustos 1969&apos;da New York&apos;un Bethel kasabasındaki bir süt çiftliğinde düzenlenen bir müzik festivaliydi. &quot;Üç gün barış ve müzik&quot; olarak duyurulan festival, organizatörlerin beklediğinden çok daha fazla, 400.000&apos;den fazla kişiyi çekti.
Jimi Hendrix, Janis Joplin, The Who, Santana ve daha birçokları yağmura, çamura ve yiyecek sıkıntısına rağmen sahne aldı; yine de kalabalık büyük ölçüde barışçıl kaldı.
Festival, 1960&apos;ların karşı kültürünün simgesi oldu: bir kuşağın barış, topluluk ve özgürlük umutlarının ve Vietnam Savaşı&apos;na karşı duruşunun.</translation>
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
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>Tüm notları göster</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>Aktarıcı adresi kullanılmadı: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>Kayda başla</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Talvio&apos;yu göster</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: kaydediyor</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: işleniyor</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>Not silindi</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>%1 not silindi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>Silineni geri getirir (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>Bu akşam yemekten önce alışveriş yapıp kuru temizlemeciye kıyafet bırakmam gerekiyor.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>Kadın Sesi</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>Erkek Sesi</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Kadın sesi</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>Kapalı: erkek sesi</translation>
    </message>
</context>
</TS>
