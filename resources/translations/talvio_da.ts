<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Avanceret</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* Hver optagelse bør højst vare 3 minutter.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>Vi vælger at tage til månen, fordi det er svært.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#Udfordring</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>Forbedr udtrykket</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>Mig og Jens skulle ned i butikken, men den er lukket nu.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>Jens og jeg skulle ned i butikken, men den er lukket nu.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>Automatisk oversættelse</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Målsprog</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Hvor er toilettet?</translation>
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
        <translation>Optagelse startet</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Optagelse stoppet</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transskriberer…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>Ny note: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>1 note slettet. Fortryd med Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>%1 noter slettet. Fortryd med Ctrl+Z.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>Kan ikke importere %1: ingen midlertidig mappe</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>Kan ikke placere optagelsen: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Afkoder</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>Kan ikke transskribere %1: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>Månedsgrænsen på 1000 transskriptioner er nået.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>del %1 af %n</numerusform>
            <numerusform>del %1 af %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>Transskriptionen mislykkedes (del %1 af %n): %2</numerusform>
            <numerusform>Transskriptionen mislykkedes (del %1 af %n): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>Transskriptionen mislykkedes: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>Transskriptionen er tom.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧Engelsk</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸Spansk</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵Japansk</translation>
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
        <translation>Der er ingen mappe at gemme den i</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Kunne ikke fjerne %1</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>En nøgle er én linje</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Kunne ikke oprette mappen til %1</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>Angiv hele adressen, begyndende med http:// eller https://</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>Chattjeneste</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>Forbedring, oversættelse, tolkning, svar og hashtags kræver en chattjeneste. Angiv en OpenAI-kompatibel chatadresse: Ollamas er http://127.0.0.1:11434/v1/chat/completions, llama.cpp-serverens http://127.0.0.1:8080/v1/chat/completions. Relæet, som appen selv starter, bruger den med det samme; et relæ, du selv kører, bruger sine egne indstillinger (»Chat« i dets README).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>for eksempel llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>Model, når »GPT-4« er valgt (valgfrit)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>samme som ovenfor</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>Nøgle (gemt: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>Nøgle (valgfri)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>skriv en ny nøgle for at erstatte den</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>ikke nødvendig for en lokal server</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>Gem nøgle</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Fjern nøgle</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>Skriv nøglen først.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>Nøglen blev ikke gemt: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>Nøglen blev ikke fjernet: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Tester…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>Chattjenesten svarede, men med et tomt svar.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>Chattjenesten svarede: »%1«</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>Relæet på %1 kunne ikke nås.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>Chattjenesten svarede ikke i tide.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>Relæet svarede med en fejl (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>Relæet svarede med en fejl (%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Svaret kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>Relæet er optaget; prøv igen om et øjeblik.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>Ryd alle beskeder?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>Alle beskeder fjernes permanent. Er du sikker på, at du vil fortsætte?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ryd alt</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Bliv kørende i systembakken, når vinduet lukkes</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>Ingen systembakke på dette skrivebord: at lukke vinduet afslutter appen.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>Skriv nye noter i det aktive vindue</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>Eksportér noter…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>Eksportér noter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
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
        <translation>Ren tekst (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>Eksporteret til %1. Klik for at vise mappen.</translation>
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
        <translation>»Start/stop optagelse« er registreret som global genvej; du kan ændre tasterne i systemindstillingerne.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>»Start/stop optagelse« er registreret som global genvej: %1. Du kan ændre den i systemindstillingerne.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>For at starte og stoppe optagelsen hvor som helst skal du knytte kommandoen »talvio toggle« til en tast i skrivebordets tastaturindstillinger (GNOME: Indstillinger &gt; Tastatur &gt; Brugerdefinerede genveje; KDE: Systemindstillinger &gt; Genveje &gt; Tilføj kommando).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>Noter optaget via genvejen eller systembakken skrives, hvor du arbejdede.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>Ikke tilgængelig på dette skrivebord: nye noter kopieres kun.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>Der er ingen noter at eksportere.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Kunne ikke skrive %1: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>Intet svarer på %1, og talvio-relay blev ikke fundet til at starte der</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Kunne ikke starte %1: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>Kunne ikke starte relæet på %1: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>det svarede ikke i tide</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>det stoppede</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>Viser mere eller mindre af den</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>Mig og min ven skulle i biffen, men det var alt sammen udsolgt.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>Min ven og jeg skulle i biografen, men alt var udsolgt.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>Relæet kunne ikke nås</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>Relæet svarede ikke i tide</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>Relæet afviste optagelsen</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>Relæets svar kunne ikke læses</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Ingen tale genkendt</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>Månedsgrænsen er nået</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>Optagelsen kunne ikke læses</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>Optagelsen kunne ikke starte</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>Chattjenesten svarede ikke</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>Svaret kunne ikke læses op</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>Relæet på %1 kunne ikke nås. Tjek, at det kører, og at netværket virker; optagelsen gemmes og sendes igen, når relæet svarer.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>Relæet på %1 svarede ikke i tide. Optagelsen gemmes og sendes igen, når relæet svarer.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>Relæet kunne ikke transskribere optagelsen: »%1«. Optagelsen gemmes: prøv igen fra listen.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>Relæet kunne ikke transskribere optagelsen. Optagelsen gemmes: prøv igen fra listen.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>Relæets svar kunne ikke læses. Optagelsen gemmes: prøv igen fra listen.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>Der blev ikke genkendt tale i optagelsen. Den gemmes: prøv igen eller kassér den fra listen.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>Månedsgrænsen på 1000 transskriptioner er nået; den starter forfra den %1. Optagelsen gemmes indtil da.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>Optagelsen kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>Ingen mikrofon, eller optagelsen kunne ikke starte: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>Chattjenesten svarede ikke: »%1«</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>Chattjenesten svarede ikke (%1). Noten beholder transskriptionen.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>Svaret kunne ikke læses op (%1). Noten blev lavet uden tale.</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>Relæet er optaget, prøver igen</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Relæet på %1 er optaget (»%2«), prøver igen: optagelsen gemmes og sendes igen, når relæet har plads.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Relæet på %1 er optaget, prøver igen: optagelsen gemmes og sendes igen, når relæet har plads.</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Luk</translation>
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
        <translation>Bedøm appen</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>Vi bruger Whisper- og GPT-API&apos;et til alle funktionerne ovenfor, så noget tale og tekst er synligt for API-udbyderen. Ud over det gemmes dine data kun lokalt.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ryd alt</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Afspil lyd</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>Arkivér lyd</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>Kopiér nye noter til udklipsholderen</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>Sletter alle noter efter en bekræftelse</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>Start/stop optagelse</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>ingen sessionsbus</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>skrivebordsportalen har ingen globale genveje</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>skrivebordsportalen oprettede ingen genvejssession</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>genvejen blev afvist</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>skrivebordsportalen tildelte ikke genvejen</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>Venter</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>Importér lyd…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>Lyd- og videofiler (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>Spørgsmålstilstand</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>Hvad handlede musikfestivalen Woodstock i 1969 egentlig om?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>Simultantolkning</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>Slå til for automatisk at oversætte mellem de valgte sprog og læse højt.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Målsprog</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Hvor er toilettet?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>Afspil det talte eksempel</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kinesisk</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spansk</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiensk</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tysk</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japansk</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreansk</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisk</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisisk</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisk</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisk</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tyrkisk</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malajisk</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlandsk</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svensk</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polsk</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finsk</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisk</translation>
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
        <translation>Rul gennem sprogene</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Privatlivspolitik</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Vilkår for brug</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Tak til</translation>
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
        <translation>Søg (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>Importér lyd…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>Slet de valgte noter?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>Viser søgefeltet (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ Kopieret</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopieret</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>Kopierer notens tekst</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>Flere apps fra udvikleren</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1, derefter %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>hashtags %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>Tryk på + eller Mellemrum for at optage</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>Ingen note matcher »%1«</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>Ingen note har dette tag</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Rul gennem noterne</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter viser hele teksten, Mellemrum vælger, Delete sletter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>Vis hele teksten</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Vis mindre</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>Tale til tekst</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>Transskribér nemt dine talenoter med vores avancerede talegenkendelse.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>Slå mikrofonen til</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>Forbedr udtrykket</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>Gør dit talesprog til elegant, grammatisk korrekt skrevet tekst.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>Automatisk oversættelse</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>Oversæt din tale til et andet sprog, og få den læst højt.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>Kom i gang</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>%1 af %n del færdig</numerusform>
            <numerusform>%1 af %n dele færdige</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>del %1 af %n</numerusform>
            <numerusform>del %1 af %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, importeret %2</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>Optagelse fra %1</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>Sender igen… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>Sender igen…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Kassér</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>Transskriberer…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>Grænse på 3 minutter pr. optagelse på grund af filstørrelsen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>Stop og transskribér (Mellemrum)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>Optag (Mellemrum)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>Skjul tippet om optagegrænsen</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop optagelse</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Optag</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>Optager. Tryk for at stoppe og transskribere.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>Starter en optagelse på op til 3 minutter; den bliver til en note.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>Tale på %1 genkendes ikke af dette relæ: se »Transcription« i relæets README for at tilføje en motor til det.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>Kræver en chattjeneste, som dette relæ ikke tilbyder: opsæt en under &lt;a href=&quot;#chat-service&quot;&gt;Chattjeneste&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>ingen sessionsbus</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>skrivebordsportalen tilbyder intet tastatur</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>skrivebordsportalen oprettede ingen fjernskrivebordssession</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>tastaturet blev ikke givet</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>fjernskrivebordssessionen blev lukket</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>Søg med stemmen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>Søg i noter</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>Lukker søgningen og viser alle noter</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>Noter med »%1«</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>Vis alle noter</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>Kopiér flere</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>Kopiér de valgte noter (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>Slet flere</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>Slet de valgte noter (Delete)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>Woodstock var en musikfestival på en mælkegård i Bethel, New York, fra den 15. til 18. august 1969. Den blev annonceret som »tre dage med fred og musik« og trak over 400.000 mennesker, langt flere end arrangørerne havde ventet.
Jimi Hendrix, Janis Joplin, The Who, Santana og mange andre spillede gennem regn, mudder og madmangel, og alligevel forblev publikum stort set fredeligt.
Den blev et symbol på 1960&apos;ernes modkultur: en generations håb om fred, fællesskab og frihed og dens modstand mod Vietnamkrigen.</translation>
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
        <translation>Indstillinger</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>Vis alle noter</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>Relæadressen blev ikke brugt: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>Optag</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Vis Talvio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: optager</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: behandler</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>Note slettet</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>%1 noter slettet</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>Henter det slettede tilbage (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>Jeg skal handle ind og aflevere tøj til rens før aftensmaden i aften.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>Kvindestemme</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>Mandsstemme</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Kvindestemme</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>Fra: mandsstemme</translation>
    </message>
</context>
</TS>
