<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* Każde nagranie powinno trwać najwyżej 3 minuty.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>Postanowiliśmy polecieć na Księżyc, bo to trudne.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#Wyzwanie</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>Szlifowanie wypowiedzi</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>Ja i Janek to mieliśmy iść do sklepu, ale już zamknięte jest.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>Janek i ja zamierzaliśmy pójść do sklepu, ale jest już zamknięty.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>Automatyczne tłumaczenie</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Język docelowy</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Gdzie jest toaleta?</translation>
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
        <translation>Nagrywanie rozpoczęte</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Nagrywanie zatrzymane</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transkrypcja…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>Nowa notatka: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>Usunięto 1 notatkę. Cofnij skrótem Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>Usunięte notatki: %1. Cofnij skrótem Ctrl+Z.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>Nie można zaimportować %1: brak folderu tymczasowego</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>Nie można umieścić nagrania: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Dekodowanie</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>Nie można przepisać %1: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>Osiągnięto miesięczny limit 1000 transkrypcji.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>część %1 z %n</numerusform>
            <numerusform>część %1 z %n</numerusform>
            <numerusform>część %1 z %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>Transkrypcja nie powiodła się (część %1 z %n): %2</numerusform>
            <numerusform>Transkrypcja nie powiodła się (część %1 z %n): %2</numerusform>
            <numerusform>Transkrypcja nie powiodła się (część %1 z %n): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>Transkrypcja nie powiodła się: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>Transkrypcja jest pusta.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧Angielski</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸Hiszpański</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵Japoński</translation>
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
        <translation>Nie ma folderu, w którym można go zachować</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Nie udało się usunąć %1</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>Klucz to jeden wiersz</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Nie udało się utworzyć folderu dla %1</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>Podaj pełny adres, zaczynający się od http:// lub https://</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>Usługa czatu</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>Szlifowanie, tłumaczenie, tłumaczenie ustne, odpowiedzi i hashtagi wymagają usługi czatu. Podaj adres czatu zgodny z OpenAI: adres Ollamy to http://127.0.0.1:11434/v1/chat/completions, serwera llama.cpp http://127.0.0.1:8080/v1/chat/completions. Przekaźnik uruchamiany przez aplikację używa go od razu; przekaźnik uruchamiany samodzielnie korzysta z własnych opcji („Chat” w jego README).</translation>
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
        <translation>na przykład llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>Model, gdy wybrano „GPT-4” (opcjonalnie)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>taki sam jak wyżej</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>Klucz (zachowany: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>Klucz (opcjonalnie)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>wpisz nowy klucz, aby go zastąpić</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>niepotrzebny dla serwera lokalnego</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>Zachowaj klucz</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Usuń klucz</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testuj</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>Najpierw wpisz klucz.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>Klucz nie został zachowany: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>Klucz nie został usunięty: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Testowanie…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>Usługa czatu odpowiedziała, ale odpowiedź jest pusta.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>Usługa czatu odpowiedziała: „%1”</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>Nie można połączyć się z przekaźnikiem pod adresem %1.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>Usługa czatu nie odpowiedziała na czas.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>Przekaźnik odpowiedział błędem (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>Przekaźnik odpowiedział błędem (%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Nie można odczytać odpowiedzi: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>Przekaźnik jest zajęty; spróbuj ponownie za chwilę.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>Wyczyścić wszystkie wiadomości?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>Wszystkie wiadomości zostaną trwale usunięte. Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Działaj w zasobniku po zamknięciu okna</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>Brak zasobnika na tym pulpicie: zamknięcie okna kończy aplikację.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>Wpisuj nowe notatki w aktywnym oknie</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>Eksportuj notatki…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>Eksportuj notatki</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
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
        <translation>Zwykły tekst (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>Wyeksportowano do %1. Kliknij, aby pokazać folder.</translation>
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
        <translation>Domyślne systemowe</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>„Rozpocznij/zatrzymaj nagrywanie” jest zarejestrowane jako globalny skrót; klawisze możesz zmienić w ustawieniach systemu.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>„Rozpocznij/zatrzymaj nagrywanie” jest zarejestrowane jako globalny skrót: %1. Możesz go zmienić w ustawieniach systemu.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>Aby rozpoczynać i zatrzymywać nagrywanie z dowolnego miejsca, przypisz polecenie „talvio toggle” do klawisza w ustawieniach klawiatury pulpitu (GNOME: Ustawienia &gt; Klawiatura &gt; Własne skróty; KDE: Ustawienia systemowe &gt; Skróty &gt; Dodaj polecenie).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>Notatki nagrane skrótem lub z zasobnika są wpisywane tam, gdzie pracowałeś.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>Niedostępne na tym pulpicie: nowe notatki są tylko kopiowane.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>Nie ma notatek do eksportu.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>Nic nie odpowiada pod adresem %1, a nie znaleziono talvio-relay, by go tam uruchomić</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Nie udało się uruchomić %1: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>Nie udało się uruchomić przekaźnika pod adresem %1: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>nie odpowiedział na czas</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>zatrzymał się</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>Pokazuje więcej lub mniej treści</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>Ja i kumpel to chcieliśmy iść do kina, ale wszystko wyprzedane było.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>Mój przyjaciel i ja chcieliśmy pójść do kina, ale wszystkie bilety były wyprzedane.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>Nie można połączyć się z przekaźnikiem</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>Przekaźnik nie odpowiedział na czas</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>Przekaźnik odrzucił nagranie</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>Nie można odczytać odpowiedzi przekaźnika</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Nie rozpoznano mowy</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>Osiągnięto limit miesięczny</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>Nie można odczytać nagrania</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>Nie można rozpocząć nagrywania</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>Usługa czatu nie odpowiedziała</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>Nie można odczytać odpowiedzi na głos</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>Nie można połączyć się z przekaźnikiem pod adresem %1. Sprawdź, czy działa i czy sieć jest dostępna; nagranie zostaje zachowane i wysłane ponownie, gdy przekaźnik odpowie.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>Przekaźnik pod adresem %1 nie odpowiedział na czas. Nagranie zostaje zachowane i wysłane ponownie, gdy przekaźnik odpowie.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>Przekaźnik nie mógł przepisać nagrania: „%1”. Nagranie zostaje zachowane: ponów próbę z listy.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>Przekaźnik nie mógł przepisać nagrania. Nagranie zostaje zachowane: ponów próbę z listy.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>Nie można odczytać odpowiedzi przekaźnika. Nagranie zostaje zachowane: ponów próbę z listy.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>W nagraniu nie rozpoznano mowy. Zostaje zachowane: ponów próbę lub odrzuć je z listy.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>Osiągnięto miesięczny limit 1000 transkrypcji; odnowi się %1. Nagranie zostaje zachowane do tego czasu.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>Nie można odczytać nagrania: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>Brak mikrofonu lub nie można rozpocząć nagrywania: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>Usługa czatu nie odpowiedziała: „%1”</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>Usługa czatu nie odpowiedziała (%1). Notatka zachowuje transkrypcję.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>Nie można odczytać odpowiedzi na głos (%1). Notatkę utworzono bez mowy.</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>Przekaźnik jest zajęty, ponawianie</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Przekaźnik pod adresem %1 jest zajęty („%2”), ponawianie: nagranie zostaje zachowane i wysłane ponownie, gdy przekaźnik będzie miał miejsce.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Przekaźnik pod adresem %1 jest zajęty, ponawianie: nagranie zostaje zachowane i wysłane ponownie, gdy przekaźnik będzie miał miejsce.</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>Opinie</translation>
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
        <translation>Oceń aplikację</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>Do wszystkich powyższych funkcji używamy API Whisper i GPT, więc część nagrań i tekstu jest widoczna dla dostawcy API. Poza tym Twoje dane są przechowywane tylko lokalnie.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Odtwarzaj dźwięk</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>Archiwizuj dźwięk</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>Kopiuj nowe notatki do schowka</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>Usuwa wszystkie notatki po potwierdzeniu</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>Rozpocznij/zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>brak magistrali sesji</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>portal pulpitu nie obsługuje globalnych skrótów</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>portal pulpitu nie utworzył sesji skrótów</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>skrót został odrzucony</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>portal pulpitu nie przypisał skrótu</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>Oczekuje</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>Importuj dźwięk…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>Pliki audio i wideo (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>Tryb pytań</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>O co właściwie chodziło w festiwalu Woodstock w 1969 roku?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>Tłumaczenie symultaniczne</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>Włącz, aby automatycznie tłumaczyć między wybranymi językami i czytać na głos.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Język docelowy</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Gdzie jest toaleta?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>Odtwórz przykład mówiony</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chiński</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonezyjski</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malajski</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Duński</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamski</translation>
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
        <translation>Przewiń języki</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Warunki korzystania</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Podziękowania</translation>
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
        <translation>Szukaj (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>Importuj dźwięk…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>Usunąć zaznaczone notatki?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>Pokazuje pole wyszukiwania (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ Skopiowano</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>Kopiuje tekst notatki</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>Więcej aplikacji tego twórcy</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1, potem %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>hashtagi %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>Naciśnij + lub Spację, aby nagrać</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>Żadna notatka nie pasuje do „%1”</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>Żadna notatka nie ma tego tagu</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Przewiń notatki</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter pokazuje cały tekst, Spacja zaznacza, Delete usuwa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>Pokaż cały tekst</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Pokaż mniej</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>Mowa na tekst</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>Łatwo przepisuj notatki głosowe dzięki naszemu zaawansowanemu rozpoznawaniu mowy.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>Włącz mikrofon</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>Szlifowanie wypowiedzi</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>Zamień mowę w elegancki, poprawny gramatycznie tekst.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>Automatyczne tłumaczenie</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>Przetłumacz swoją wypowiedź na inny język i odsłuchaj ją.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>Zaczynamy</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>Gotowe: %1 z %n części</numerusform>
            <numerusform>Gotowe: %1 z %n części</numerusform>
            <numerusform>Gotowe: %1 z %n części</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>część %1 z %n</numerusform>
            <numerusform>część %1 z %n</numerusform>
            <numerusform>część %1 z %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, zaimportowano %2</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>Nagranie z %1</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>Ponowne wysyłanie… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>Ponowne wysyłanie…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>Transkrypcja…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>Limit 3 minut na nagranie ze względu na rozmiar pliku</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>Zatrzymaj i przepisz (Spacja)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>Nagrywaj (Spacja)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>Ukryj wskazówkę o limicie nagrania</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>Nagrywanie. Naciśnij, aby zatrzymać i przepisać.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>Rozpoczyna nagranie do 3 minut; staje się ono notatką.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>Ten przekaźnik nie rozpoznaje mowy w języku: %1. Zobacz „Transcription” w README przekaźnika, aby dodać dla niego silnik.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>Wymaga usługi czatu, której ten przekaźnik nie oferuje: skonfiguruj ją w sekcji &lt;a href=&quot;#chat-service&quot;&gt;Usługa czatu&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>brak magistrali sesji</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>portal pulpitu nie udostępnia klawiatury</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>portal pulpitu nie utworzył sesji pulpitu zdalnego</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>nie przyznano dostępu do klawiatury</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>sesja pulpitu zdalnego została zamknięta</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>Szukaj głosem</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>Szukaj w notatkach</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>Zamyka wyszukiwanie i pokazuje wszystkie notatki</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>Notatki z „%1”</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>Pokaż wszystkie notatki</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>Kopiuj zaznaczone</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>Kopiuj zaznaczone notatki (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>Usuń zaznaczone notatki (Delete)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>Woodstock był festiwalem muzycznym na farmie mlecznej w Bethel w stanie Nowy Jork, trwającym od 15 do 18 sierpnia 1969 roku. Zapowiadany jako „trzy dni pokoju i muzyki”, przyciągnął ponad 400 000 osób, znacznie więcej, niż spodziewali się organizatorzy.
Jimi Hendrix, Janis Joplin, The Who, Santana i wielu innych grali w deszczu i błocie, przy braku jedzenia, a mimo to tłum pozostał w większości spokojny.
Festiwal stał się symbolem kontrkultury lat 60.: nadziei pokolenia na pokój, wspólnotę i wolność oraz jego sprzeciwu wobec wojny w Wietnamie.</translation>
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
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>Pokaż wszystkie notatki</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>Nie użyto adresu przekaźnika: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Pokaż Talvio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: nagrywanie</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: przetwarzanie</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>Usunięto notatkę</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>Usunięte notatki: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>Przywraca to, co usunięto (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>Muszę zrobić zakupy i oddać ubrania do pralni przed dzisiejszą kolacją.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>Głos żeński</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>Głos męski</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Głos żeński</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>Wyłączone: głos męski</translation>
    </message>
</context>
</TS>
