<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* Varje inspelning bör vara högst 3 minuter.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtagg</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>Vi väljer att åka till månen för att det är svårt.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#Utmaning</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>Förbättra uttrycket</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>Jag och Johan skulle gå till affären, men den är stängd nu typ.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>Johan och jag skulle gå till affären, men den är stängd nu.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>Översätt automatiskt</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Målspråk</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Var är toaletten?</translation>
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
        <translation>Inspelningen har startat</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Inspelningen har stoppats</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transkriberar…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>Ny anteckning: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>1 anteckning borttagen. Ångra med Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>%1 anteckningar borttagna. Ångra med Ctrl+Z.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>Kan inte importera %1: ingen tillfällig mapp</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>Kan inte placera inspelningen: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Avkodar</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>Kan inte transkribera %1: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>Månadsgränsen på 1000 transkriberingar är nådd.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>del %1 av %n</numerusform>
            <numerusform>del %1 av %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>Transkriberingen misslyckades (del %1 av %n): %2</numerusform>
            <numerusform>Transkriberingen misslyckades (del %1 av %n): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>Transkriberingen misslyckades: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>Transkriberingen är tom.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧Engelska</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸Spanska</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵Japanska</translation>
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
        <translation>Det finns ingen mapp att spara den i</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Kunde inte ta bort %1</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>En nyckel är en rad</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Kunde inte skapa mappen för %1</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>Ange hela adressen, som börjar med http:// eller https://</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>Chattjänst</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>Förbättring, översättning, tolkning, svar och hashtaggar kräver en chattjänst. Ange en OpenAI-kompatibel chattadress: Ollamas är http://127.0.0.1:11434/v1/chat/completions, llama.cpp-serverns http://127.0.0.1:8080/v1/chat/completions. Reläet som appen startar själv använder den direkt; ett relä som du kör själv tar sina egna alternativ (”Chat” i dess README).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>till exempel llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>Modell när ”GPT-4” är valt (valfritt)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>samma som ovan</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>Nyckel (sparad: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>Nyckel (valfri)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>skriv en ny nyckel för att ersätta den</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>behövs inte för en lokal server</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>Spara nyckel</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Ta bort nyckel</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testa</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>Skriv nyckeln först.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>Nyckeln sparades inte: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>Nyckeln togs inte bort: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Testar…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>Chattjänsten svarade, men med ett tomt svar.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>Chattjänsten svarade: ”%1”</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>Reläet på %1 gick inte att nå.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>Chattjänsten svarade inte i tid.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>Reläet svarade med ett fel (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>Reläet svarade med ett fel (%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Svaret gick inte att läsa: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>Reläet är upptaget; försök igen om en stund.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>Rensa alla meddelanden?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>Alla meddelanden tas bort permanent. Vill du verkligen fortsätta?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa allt</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Fortsätt köra i systemfältet när fönstret stängs</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>Inget systemfält på det här skrivbordet: att stänga fönstret avslutar appen.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>Skriv nya anteckningar i det aktiva fönstret</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>Exportera anteckningar…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>Exportera anteckningar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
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
        <translation>Vanlig text (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>Exporterat till %1. Klicka för att visa mappen.</translation>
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
        <translation>Systemets standard</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>”Starta/stoppa inspelning” är registrerat som globalt kortkommando; du kan ändra tangenterna i systeminställningarna.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>”Starta/stoppa inspelning” är registrerat som globalt kortkommando: %1. Du kan ändra det i systeminställningarna.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>För att starta och stoppa inspelningen var som helst, koppla kommandot ”talvio toggle” till en tangent i skrivbordets tangentbordsinställningar (GNOME: Inställningar &gt; Tangentbord &gt; Anpassade kortkommandon; KDE: Systeminställningar &gt; Genvägar &gt; Lägg till kommando).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>Anteckningar som spelas in via kortkommandot eller systemfältet skrivs där du arbetade.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>Inte tillgängligt på det här skrivbordet: nya anteckningar kopieras bara.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>Det finns inga anteckningar att exportera.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Kunde inte skriva %1: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>Inget svarar på %1 och talvio-relay hittades inte för att starta där</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Kunde inte starta %1: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>Kunde inte starta reläet på %1: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>det svarade inte i tid</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>det stannade</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>Visar mer eller mindre av det</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>Jag och min kompis skulle gå på bio, men allt var slutsålt liksom.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>Min vän och jag skulle gå på bio, men allt var slutsålt.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>Reläet gick inte att nå</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>Reläet svarade inte i tid</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>Reläet avvisade inspelningen</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>Reläets svar gick inte att läsa</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Inget tal kändes igen</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>Månadsgränsen är nådd</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>Inspelningen gick inte att läsa</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>Inspelningen kunde inte starta</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>Chattjänsten svarade inte</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>Svaret kunde inte läsas upp</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>Reläet på %1 gick inte att nå. Kontrollera att det körs och att nätverket fungerar; inspelningen sparas och skickas igen när reläet svarar.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>Reläet på %1 svarade inte i tid. Inspelningen sparas och skickas igen när reläet svarar.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>Reläet kunde inte transkribera inspelningen: ”%1”. Inspelningen sparas: försök igen från listan.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>Reläet kunde inte transkribera inspelningen. Inspelningen sparas: försök igen från listan.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>Reläets svar gick inte att läsa. Inspelningen sparas: försök igen från listan.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>Inget tal kändes igen i inspelningen. Den sparas: försök igen eller släng den från listan.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>Månadsgränsen på 1000 transkriberingar är nådd; den börjar om %1. Inspelningen sparas tills dess.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>Inspelningen gick inte att läsa: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>Ingen mikrofon, eller så kunde inspelningen inte starta: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>Chattjänsten svarade inte: ”%1”</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>Chattjänsten svarade inte (%1). Anteckningen behåller transkriberingen.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>Svaret kunde inte läsas upp (%1). Anteckningen skapades utan tal.</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>Reläet är upptaget, försöker igen</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Reläet på %1 är upptaget (”%2”), försöker igen: inspelningen sparas och skickas igen när reläet har plats.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Reläet på %1 är upptaget, försöker igen: inspelningen sparas och skickas igen när reläet har plats.</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Stäng</translation>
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
        <translation>Betygsätt appen</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>Vi använder Whisper- och GPT-API:erna för alla funktioner ovan, så en del röst- och textinformation blir synlig för API-leverantören. I övrigt sparas dina uppgifter bara lokalt.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa allt</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Spela upp ljud</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>Arkivera ljud</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>Kopiera nya anteckningar till urklipp</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>Tar bort alla anteckningar efter en bekräftelse</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>Starta/stoppa inspelning</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>ingen sessionsbuss</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>skrivbordsportalen har inga globala kortkommandon</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>skrivbordsportalen skapade ingen session för kortkommandon</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>kortkommandot avböjdes</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>skrivbordsportalen kopplade inte kortkommandot</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>Importera ljud…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>Ljud- och videofiler (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>Frågeläge</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>Vad handlade musikfestivalen Woodstock 1969 egentligen om?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>Simultantolkning</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>Slå på för att automatiskt översätta mellan valda språk och läsa upp.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Målspråk</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Var är toaletten?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>Spela upp det talade exemplet</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kinesiska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanska</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanska</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabiska</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisiska</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ryska</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesiska</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkiska</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändska</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malajiska</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederländska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesiska</translation>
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
        <translation>Rulla bland språken</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Användarvillkor</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Tack till</translation>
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
        <translation>Sök (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>Importera ljud…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>Ta bort de markerade anteckningarna?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>Visar sökfältet (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ Kopierat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopierad</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>Kopierar anteckningens text</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>Fler appar från utvecklaren</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1, sedan %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>hashtaggar %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>Tryck på + eller Blanksteg för att spela in</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>Ingen anteckning matchar ”%1”</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>Ingen anteckning har den här taggen</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Rulla bland anteckningarna</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Retur visar hela texten, Blanksteg markerar, Delete tar bort</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>Visa hela texten</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Visa mindre</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>Tal till text</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>Transkribera enkelt dina röstanteckningar med vår avancerade taligenkänning.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>Slå på mikrofonen</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>Förbättra uttrycket</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>Gör ditt talade språk till elegant, grammatiskt korrekt skriven text.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>Översätt automatiskt</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>Översätt ditt tal till ett annat språk och få det uppläst.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>Kom igång</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>%1 av %n del klar</numerusform>
            <numerusform>%1 av %n delar klara</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>del %1 av %n</numerusform>
            <numerusform>del %1 av %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, importerad %2</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>Inspelning från %1</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>Skickar igen… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>Skickar igen…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Släng</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>Transkriberar…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>Gräns på 3 minuter per inspelning på grund av filstorleken</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>Stoppa och transkribera (Blanksteg)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>Spela in (Blanksteg)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>Dölj tipset om inspelningsgränsen</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stoppa inspelningen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Spela in</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>Spelar in. Tryck för att stoppa och transkribera.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>Startar en inspelning på upp till 3 minuter; den blir en anteckning.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>Tal på %1 känns inte igen av det här reläet: se ”Transcription” i reläets README för att lägga till en motor.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>Kräver en chattjänst, som det här reläet inte erbjuder: ställ in en under &lt;a href=&quot;#chat-service&quot;&gt;Chattjänst&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>ingen sessionsbuss</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>skrivbordsportalen erbjuder inget tangentbord</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>skrivbordsportalen skapade ingen fjärrskrivbordssession</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>tangentbordet beviljades inte</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>fjärrskrivbordssessionen stängdes</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>Sök med rösten</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>Sök i anteckningar</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>Stänger sökningen och visar alla anteckningar</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>Anteckningar med ”%1”</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>Visa alla anteckningar</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>Kopiera flera</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>Kopiera de markerade anteckningarna (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>Ta bort flera</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>Ta bort de markerade anteckningarna (Delete)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>Woodstock var en musikfestival på en mjölkgård i Bethel, New York, den 15–18 augusti 1969. Den marknadsfördes som ”tre dagar av fred och musik” och lockade över 400 000 människor, långt fler än arrangörerna hade räknat med.
Jimi Hendrix, Janis Joplin, The Who, Santana och många andra spelade genom regn, lera och matbrist, och ändå förblev publiken i stort sett fredlig.
Den blev en symbol för 1960-talets motkultur: en generations hopp om fred, gemenskap och frihet, och dess motstånd mot Vietnamkriget.</translation>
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
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>Visa alla anteckningar</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>Reläadressen användes inte: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>Spela in</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Visa Talvio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: spelar in</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: bearbetar</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>Anteckningen togs bort</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>%1 anteckningar togs bort</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>Återställer det som togs bort (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>Jag måste handla och lämna in kemtvätten före middagen i kväll.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>Kvinnlig röst</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>Manlig röst</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Kvinnlig röst</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>Av: manlig röst</translation>
    </message>
</context>
</TS>
