<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* Jede Aufnahme sollte höchstens 3 Minuten lang sein.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>Wir haben uns entschieden, zum Mond zu fliegen, weil es schwer ist.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#Herausforderung</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>Ausdruck verbessern</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>Ich und Jan wollten zum Laden gehen, aber der hat jetzt zu.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>Jan und ich wollten zum Laden gehen, aber er ist jetzt geschlossen.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>Automatisch übersetzen</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Zielsprache</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Wo ist die Toilette?</translation>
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
        <translation>Aufnahme gestartet</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Aufnahme beendet</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Wird transkribiert…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>Neue Notiz: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>1 Notiz gelöscht. Rückgängig mit Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>%1 Notizen gelöscht. Rückgängig mit Ctrl+Z.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>%1 kann nicht importiert werden: kein temporärer Ordner</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>Die Aufnahme kann nicht abgelegt werden: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Dekodieren</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>%1 kann nicht transkribiert werden: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>Das Monatslimit von 1000 Transkriptionen ist erreicht.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>Teil %1 von %n</numerusform>
            <numerusform>Teil %1 von %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>Transkription fehlgeschlagen (Teil %1 von %n): %2</numerusform>
            <numerusform>Transkription fehlgeschlagen (Teil %1 von %n): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>Transkription fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>Die Transkription ist leer.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧Englisch</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸Spanisch</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵Japanisch</translation>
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
        <translation>Es gibt keinen Ordner, um ihn zu speichern</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>%1 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>Ein Schlüssel ist eine Zeile</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Der Ordner von %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>Gib die vollständige Adresse an, beginnend mit http:// oder https://</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>Chatdienst</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>Verbessern, Übersetzen, Dolmetschen, Antworten und Hashtags brauchen einen Chatdienst. Gib eine OpenAI-kompatible Chat-Adresse an: die von Ollama ist http://127.0.0.1:11434/v1/chat/completions, die des llama.cpp-Servers http://127.0.0.1:8080/v1/chat/completions. Das Relay, das die App selbst startet, nutzt sie sofort; ein Relay, das du selbst betreibst, nimmt seine eigenen Optionen („Chat“ in seiner README).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>zum Beispiel llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>Modell, wenn „GPT-4“ gewählt ist (optional)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>wie oben</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>Schlüssel (gespeichert: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>Schlüssel (optional)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>neuen Schlüssel eingeben, um ihn zu ersetzen</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>für einen lokalen Server nicht nötig</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>Schlüssel speichern</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Schlüssel entfernen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>Gib zuerst den Schlüssel ein.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>Der Schlüssel wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>Der Schlüssel wurde nicht entfernt: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Wird getestet…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>Der Chatdienst hat geantwortet, aber leer.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>Der Chatdienst hat geantwortet: „%1“</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>Das Relay unter %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>Der Chatdienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>Das Relay hat mit einem Fehler geantwortet (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>Das Relay hat mit einem Fehler geantwortet (%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Die Antwort konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>Das Relay ist ausgelastet; versuche es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>Alle Nachrichten löschen?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>Alle Nachrichten werden dauerhaft entfernt. Möchtest du wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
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
        <translation>Im Infobereich weiterlaufen, wenn das Fenster geschlossen wird</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>Kein Infobereich auf diesem Desktop: Schließen des Fensters beendet die App.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>Neue Notizen ins aktive Fenster tippen</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>Notizen exportieren…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>Notizen exportieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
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
        <translation>Reiner Text (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>Nach %1 exportiert. Klicken, um den Ordner zu zeigen.</translation>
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
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>„Aufnahme starten/stoppen“ ist als globales Tastenkürzel registriert; die Tasten kannst du in den Systemeinstellungen ändern.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>„Aufnahme starten/stoppen“ ist als globales Tastenkürzel registriert: %1. Du kannst es in den Systemeinstellungen ändern.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>Um die Aufnahme von überall zu starten und zu stoppen, lege den Befehl „talvio toggle“ in den Tastatureinstellungen deines Desktops auf eine Taste (GNOME: Einstellungen &gt; Tastatur &gt; Eigene Tastenkürzel; KDE: Systemeinstellungen &gt; Kurzbefehle &gt; Befehl hinzufügen).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>Notizen, die über das Tastenkürzel oder den Infobereich aufgenommen werden, werden dort getippt, wo du gerade gearbeitet hast.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>Auf diesem Desktop nicht verfügbar: neue Notizen werden nur kopiert.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>Es gibt keine Notizen zum Exportieren.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>Unter %1 antwortet nichts, und talvio-relay wurde nicht gefunden, um es dort zu starten</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>Das Relay unter %1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>es hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>es wurde beendet</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>Zeigt mehr oder weniger davon</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>Ich und mein Kumpel wollten ins Kino, aber war alles ausverkauft.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>Mein Freund und ich wollten ins Kino gehen, aber alle Vorstellungen waren ausverkauft.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>Das Relay ist nicht erreichbar</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>Das Relay hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>Das Relay hat die Aufnahme abgelehnt</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>Die Antwort des Relays war nicht lesbar</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Keine Sprache erkannt</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>Monatslimit erreicht</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>Die Aufnahme war nicht lesbar</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>Die Aufnahme konnte nicht starten</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>Der Chatdienst hat nicht geantwortet</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>Die Antwort konnte nicht vorgelesen werden</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>Das Relay unter %1 ist nicht erreichbar. Prüfe, ob es läuft und das Netzwerk verbunden ist; die Aufnahme bleibt erhalten und wird erneut gesendet, sobald das Relay antwortet.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>Das Relay unter %1 hat nicht rechtzeitig geantwortet. Die Aufnahme bleibt erhalten und wird erneut gesendet, sobald das Relay antwortet.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>Das Relay konnte die Aufnahme nicht transkribieren: „%1“. Die Aufnahme bleibt erhalten: versuche es in der Liste erneut.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>Das Relay konnte die Aufnahme nicht transkribieren. Die Aufnahme bleibt erhalten: versuche es in der Liste erneut.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>Die Antwort des Relays war nicht lesbar. Die Aufnahme bleibt erhalten: versuche es in der Liste erneut.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>In der Aufnahme wurde keine Sprache erkannt. Sie bleibt erhalten: in der Liste erneut versuchen oder verwerfen.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>Das Monatslimit von 1000 Transkriptionen ist erreicht; es beginnt am %1 neu. Die Aufnahme bleibt bis dahin erhalten.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>Die Aufnahme war nicht lesbar: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>Kein Mikrofon, oder die Aufnahme konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>Der Chatdienst hat nicht geantwortet: „%1“</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>Der Chatdienst hat nicht geantwortet (%1). Die Notiz behält die Transkription.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>Die Antwort konnte nicht vorgelesen werden (%1). Die Notiz wurde ohne Sprache erstellt.</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>Das Relay ist ausgelastet, neuer Versuch läuft</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Das Relay unter %1 ist ausgelastet („%2“), neuer Versuch läuft: Die Aufnahme bleibt erhalten und wird erneut gesendet, sobald das Relay Kapazität hat.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Das Relay unter %1 ist ausgelastet, neuer Versuch läuft: Die Aufnahme bleibt erhalten und wird erneut gesendet, sobald das Relay Kapazität hat.</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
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
        <translation>App bewerten</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>Für alle oben genannten Funktionen nutzen wir die Whisper- und GPT-API, daher sind manche Sprach- und Textdaten für den API-Anbieter sichtbar. Ansonsten werden deine Daten nur lokal gespeichert.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>Ton archivieren</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>Neue Notizen in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>Löscht alle Notizen nach einer Bestätigung</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>Aufnahme starten/stoppen</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>das Desktop-Portal hat keine globalen Tastenkürzel</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>das Desktop-Portal hat keine Kürzel-Sitzung erstellt</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>das Tastenkürzel wurde abgelehnt</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>das Desktop-Portal hat das Tastenkürzel nicht zugewiesen</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>Audio importieren…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>Audio- und Videodateien (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>Frage-Modus</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>Worum ging es beim Woodstock-Festival 1969 eigentlich?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>Simultandolmetschen</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>Einschalten, um automatisch zwischen den gewählten Sprachen zu übersetzen und vorzulesen.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Zielsprache</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Wo ist die Toilette?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>Gesprochenes Beispiel abspielen</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malaiisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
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
        <translation>Sprachen scrollen</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Danksagungen</translation>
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
        <translation>Suchen (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>Audio importieren…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>Ausgewählte Notizen löschen?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>Zeigt das Suchfeld (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>Kopiert den Text der Notiz</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>Mehr Apps dieses Entwicklers</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1, dann %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>Hashtags %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>+ oder Leertaste drücken zum Aufnehmen</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>Keine Notiz passt zu „%1“</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>Keine Notiz hat diesen Tag</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Notizen scrollen</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Eingabe zeigt den ganzen Text, Leertaste wählt aus, Entf löscht</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>Ganzen Text anzeigen</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Weniger anzeigen</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>Sprache zu Text</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>Transkribiere deine Sprachnotizen ganz einfach mit unserer fortschrittlichen Spracherkennung.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>Mikrofon aktivieren</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>Ausdruck verbessern</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>Mach aus Gesprochenem einen eleganten, grammatisch korrekten Text.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>Automatisch übersetzen</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>Übersetze deine Sprache in eine andere und lass sie vorlesen.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>Los geht’s</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>%1 von %n Teil fertig</numerusform>
            <numerusform>%1 von %n Teilen fertig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>Teil %1 von %n</numerusform>
            <numerusform>Teil %1 von %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, importiert am %2</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>Aufnahme vom %1</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>Wird erneut gesendet… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>Wird erneut gesendet…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>Wird transkribiert…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>Wegen der Dateigröße max. 3 Minuten pro Aufnahme</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>Stoppen und transkribieren (Leertaste)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>Aufnehmen (Leertaste)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>Hinweis zur Aufnahmegrenze ausblenden</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>Aufnahme läuft. Drücken zum Beenden und Transkribieren.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>Startet eine Aufnahme von bis zu 3 Minuten; daraus wird eine Notiz.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>Sprache auf %1 erkennt dieses Relay nicht: siehe „Transcription“ in der README des Relays, um eine Engine dafür hinzuzufügen.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>Braucht einen Chatdienst, den dieses Relay nicht bietet: richte einen unter &lt;a href=&quot;#chat-service&quot;&gt;Chatdienst&lt;/a&gt; ein.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>das Desktop-Portal bietet keine Tastatur</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>das Desktop-Portal hat keine Fernsteuerungssitzung erstellt</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>die Tastatur wurde nicht freigegeben</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>die Fernsteuerungssitzung wurde geschlossen</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>Per Sprache suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>Notizen durchsuchen</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>Schließt die Suche und zeigt alle Notizen</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>Notizen mit „%1“</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>Alle Notizen zeigen</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>Alle kopieren</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>Ausgewählte Notizen kopieren (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>Ausgewählte Notizen löschen (Entf)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>Woodstock war ein Musikfestival auf einer Milchfarm in Bethel, New York, vom 15. bis 18. August 1969. Angekündigt als „drei Tage Frieden und Musik“, zog es mehr als 400.000 Menschen an, weit mehr als die Veranstalter erwartet hatten.
Jimi Hendrix, Janis Joplin, The Who, Santana und viele andere spielten trotz Regen, Schlamm und Essensknappheit, und doch blieb die Menge weitgehend friedlich.
Es wurde zum Symbol der Gegenkultur der 1960er-Jahre: für die Hoffnungen einer Generation auf Frieden, Gemeinschaft und Freiheit und für ihre Ablehnung des Vietnamkriegs.</translation>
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
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>Alle Notizen zeigen</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>Die Relay-Adresse wurde nicht verwendet: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Talvio zeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: nimmt auf</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: verarbeitet</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>Notiz gelöscht</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>%1 Notizen gelöscht</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>Stellt das Gelöschte wieder her (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>Ich muss vor dem Abendessen noch einkaufen und die Wäsche in die Reinigung bringen.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>Weibliche Stimme</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>Männliche Stimme</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Weibliche Stimme</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>Aus: männliche Stimme</translation>
    </message>
</context>
</TS>
