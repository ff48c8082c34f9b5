<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* Ogni registrazione non deve superare i 3 minuti.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>Abbiamo scelto di andare sulla Luna perché è difficile.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#Sfida</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>Migliora l’espressione</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>Io e Gianni volevamo andare al negozio, ma adesso è chiuso.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>Gianni e io volevamo andare al negozio, ma ora è chiuso.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>Traduzione automatica</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Lingua di destinazione</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Dov’è il bagno?</translation>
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
        <translation>Registrazione avviata</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Registrazione interrotta</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Trascrizione in corso…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>Nuova nota: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>1 nota eliminata. Annulla con Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>%1 note eliminate. Annulla con Ctrl+Z.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>Impossibile importare %1: nessuna cartella temporanea</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>Impossibile salvare la registrazione: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Decodifica</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>Impossibile trascrivere %1: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>È stato raggiunto il limite mensile di 1000 trascrizioni.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>parte %1 di %n</numerusform>
            <numerusform>parte %1 di %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>Trascrizione non riuscita (parte %1 di %n): %2</numerusform>
            <numerusform>Trascrizione non riuscita (parte %1 di %n): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>Trascrizione non riuscita: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>La trascrizione è vuota.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧Inglese</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸Spagnolo</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵Giapponese</translation>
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
        <translation>Non c’è una cartella in cui conservarla</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Impossibile rimuovere %1</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>Una chiave è una sola riga</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Impossibile creare la cartella di %1</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>Inserisci l’indirizzo completo, che inizi con http:// o https://</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>Servizio di chat</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>Miglioramento, traduzione, interpretazione, risposte e hashtag richiedono un servizio di chat. Inserisci un indirizzo di chat compatibile con OpenAI: quello di Ollama è http://127.0.0.1:11434/v1/chat/completions, quello del server di llama.cpp http://127.0.0.1:8080/v1/chat/completions. Il relay avviato dall’app lo usa subito; un relay che esegui tu usa le proprie opzioni («Chat» nel suo README).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>per esempio llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>Modello quando è scelto «GPT-4» (facoltativo)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>lo stesso di sopra</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>Chiave (salvata: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>Chiave (facoltativa)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>digita una nuova chiave per sostituirla</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>non serve per un server locale</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>Salva chiave</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Rimuovi chiave</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>Digita prima la chiave.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>La chiave non è stata salvata: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>La chiave non è stata rimossa: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Prova in corso…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>Il servizio di chat ha risposto, ma con una risposta vuota.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>Il servizio di chat ha risposto: «%1»</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>Impossibile raggiungere il relay su %1.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>Il servizio di chat non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>Il relay ha risposto con un errore (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>Il relay ha risposto con un errore (%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Impossibile leggere la risposta: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>Il relay è occupato; riprova tra un momento.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>Cancellare tutti i messaggi?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>Tutti i messaggi verranno rimossi definitivamente. Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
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
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Resta nell’area di notifica quando la finestra è chiusa</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>Nessuna area di notifica su questo desktop: chiudere la finestra chiude l’app.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>Digita le nuove note nella finestra attiva</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>Esporta note…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>Esporta note</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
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
        <translation>Testo semplice (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>Esportate in %1. Fai clic per mostrare la cartella.</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>Microfono: %1</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>System default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>«Avvia/ferma registrazione» è registrata come scorciatoia globale; puoi cambiarne i tasti nelle impostazioni di sistema.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>«Avvia/ferma registrazione» è registrata come scorciatoia globale: %1. Puoi cambiarla nelle impostazioni di sistema.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>Per avviare e fermare la registrazione ovunque, assegna il comando «talvio toggle» a un tasto nelle impostazioni della tastiera del desktop (GNOME: Impostazioni &gt; Tastiera &gt; Scorciatoie personalizzate; KDE: Impostazioni di sistema &gt; Scorciatoie &gt; Aggiungi comando).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>Le note registrate dalla scorciatoia o dall’area di notifica vengono digitate dove stavi lavorando.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>Non disponibile su questo desktop: le nuove note vengono solo copiate.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>Non ci sono note da esportare.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>Niente risponde su %1 e talvio-relay non è stato trovato per avviarlo lì</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>Impossibile avviare il relay su %1: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>non ha risposto in tempo</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>si è fermato</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>Mostra più o meno contenuto</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>Io e il mio amico volevamo andare al cinema, ma era tutto esaurito.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>Il mio amico e io volevamo andare al cinema, ma tutti i posti erano esauriti.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>Impossibile raggiungere il relay</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>Il relay non ha risposto in tempo</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>Il relay ha rifiutato la registrazione</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>Impossibile leggere la risposta del relay</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Nessun parlato riconosciuto</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>Limite mensile raggiunto</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>Impossibile leggere la registrazione</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>Impossibile avviare la registrazione</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>Il servizio di chat non ha risposto</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>Impossibile leggere ad alta voce la risposta</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>Impossibile raggiungere il relay su %1. Controlla che sia in esecuzione e che la rete funzioni; la registrazione è conservata e verrà inviata di nuovo quando il relay risponde.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>Il relay su %1 non ha risposto in tempo. La registrazione è conservata e verrà inviata di nuovo quando il relay risponde.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>Il relay non ha potuto trascrivere la registrazione: «%1». La registrazione è conservata: riprova dall’elenco.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>Il relay non ha potuto trascrivere la registrazione. La registrazione è conservata: riprova dall’elenco.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>Impossibile leggere la risposta del relay. La registrazione è conservata: riprova dall’elenco.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>Nella registrazione non è stato riconosciuto alcun parlato. È conservata: riprova o scartala dall’elenco.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>È stato raggiunto il limite mensile di 1000 trascrizioni; ricomincia il %1. La registrazione è conservata fino ad allora.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>Impossibile leggere la registrazione: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>Nessun microfono, o la registrazione non è partita: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>Il servizio di chat non ha risposto: «%1»</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>Il servizio di chat non ha risposto (%1). La nota conserva la trascrizione.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>Impossibile leggere ad alta voce la risposta (%1). La nota è stata creata senza voce.</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>Il relay è occupato, nuovo tentativo in corso</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Il relay su %1 è occupato («%2»), nuovo tentativo in corso: la registrazione è conservata e verrà inviata di nuovo quando il relay avrà spazio.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Il relay su %1 è occupato, nuovo tentativo in corso: la registrazione è conservata e verrà inviata di nuovo quando il relay avrà spazio.</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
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
        <translation>Valuta questa app</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>Usiamo le API Whisper e GPT per tutte le funzioni sopra, quindi parte della voce e del testo sarà visibile al fornitore dell’API. A parte questo, i tuoi dati restano solo sul dispositivo.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Riproduci suono</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>Archivia suono</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>Copia le nuove note negli appunti</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>Elimina tutte le note, dopo una conferma</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>Avvia/ferma registrazione</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>nessun bus di sessione</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>il portale del desktop non ha scorciatoie globali</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>il portale del desktop non ha creato la sessione delle scorciatoie</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>la scorciatoia è stata rifiutata</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>il portale del desktop non ha assegnato la scorciatoia</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>Importa audio…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>File audio e video (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>Modalità domande</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>Che cos’era davvero il festival di Woodstock del 1969?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>Interpretazione simultanea</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>Attiva per tradurre automaticamente tra le lingue scelte e leggere ad alta voce.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Lingua di destinazione</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Dov’è il bagno?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>Riproduci l’esempio parlato</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesiano</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailandese</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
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
        <translation>Scorri le lingue</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condizioni d’uso</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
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
        <translation>Cerca (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>Importa audio…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>Eliminare le note selezionate?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>Mostra il campo di ricerca (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ Copiato</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>Copia il testo della nota</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>Altre app di questo sviluppatore</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1, poi %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>hashtag %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>Premi + o Spazio per registrare</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>Nessuna nota corrisponde a «%1»</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>Nessuna nota ha questa etichetta</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Scorri le note</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Invio mostra tutto il testo, Spazio seleziona, Canc elimina</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>Mostra tutto il testo</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostra meno</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>Da voce a testo</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>Trascrivi facilmente le tue note vocali con il nostro riconoscimento vocale avanzato.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>Attiva il microfono</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>Migliora l’espressione</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>Trasforma il parlato in un testo scritto elegante e grammaticalmente corretto.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>Traduzione automatica</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>Traduci la tua voce in un’altra lingua e falla leggere ad alta voce.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>Inizia</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>%1 di %n parte completata</numerusform>
            <numerusform>%1 di %n parti completate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>parte %1 di %n</numerusform>
            <numerusform>parte %1 di %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, importato il %2</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>Registrazione del %1</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>Nuovo invio… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>Nuovo invio…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>Trascrizione in corso…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>Limite di 3 minuti per registrazione a causa delle dimensioni del file</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>Ferma e trascrivi (Spazio)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>Registra (Spazio)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>Nascondi il suggerimento sul limite di registrazione</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Interrompi la registrazione</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>Registrazione in corso. Premi per interrompere e trascrivere.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>Avvia una registrazione di massimo 3 minuti; diventa una nota.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>Il parlato in %1 non è riconosciuto da questo relay: vedi «Transcription» nel README del relay per aggiungere un motore.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>Serve un servizio di chat, che questo relay non offre: configurane uno in &lt;a href=&quot;#chat-service&quot;&gt;Servizio di chat&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>nessun bus di sessione</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>il portale del desktop non offre una tastiera</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>il portale del desktop non ha creato la sessione di desktop remoto</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>la tastiera non è stata concessa</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>la sessione di desktop remoto è stata chiusa</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>Cerca con la voce</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>Cerca nelle note</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>Chiude la ricerca e mostra tutte le note</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>Note con «%1»</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>Mostra tutte le note</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>Copia multipla</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>Copia le note selezionate (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>Eliminazione multipla</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>Elimina le note selezionate (Canc)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>Woodstock fu un festival musicale tenuto in una fattoria di Bethel, nello stato di New York, dal 15 al 18 agosto 1969. Presentato come «tre giorni di pace e musica», richiamò più di 400.000 persone, molte più di quante gli organizzatori si aspettassero.
Jimi Hendrix, Janis Joplin, The Who, Santana e molti altri suonarono tra pioggia, fango e scarsità di cibo, eppure la folla rimase per lo più pacifica.
Divenne un simbolo della controcultura degli anni Sessanta: le speranze di pace, comunità e libertà di una generazione e la sua opposizione alla guerra del Vietnam.</translation>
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
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>Mostra tutte le note</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>L’indirizzo del relay non è stato usato: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Mostra Talvio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: registrazione</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: elaborazione</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>Nota eliminata</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>%1 note eliminate</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>Ripristina ciò che è stato eliminato (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>Devo fare la spesa e portare i vestiti in lavanderia prima di cena stasera.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>Voce femminile</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>Voce maschile</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Voce femminile</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>Disattivato: voce maschile</translation>
    </message>
</context>
</TS>
