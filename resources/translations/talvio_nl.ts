<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* Elke opname mag niet langer zijn dan 3 minuten.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>We kiezen ervoor naar de maan te gaan omdat het moeilijk is.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#Uitdaging</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>Uitdrukking verbeteren</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>Mij en Jan gingen naar de winkel, maar die is nu dicht.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>Jan en ik wilden naar de winkel gaan, maar die is nu gesloten.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>Automatisch vertalen</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Doeltaal</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Waar is het toilet?</translation>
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
        <translation>Opname gestart</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Opname gestopt</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Bezig met transcriberen…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>Nieuwe notitie: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>1 notitie verwijderd. Ongedaan maken met Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>%1 notities verwijderd. Ongedaan maken met Ctrl+Z.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>Kan %1 niet importeren: geen tijdelijke map</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>Kan de opname niet plaatsen: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Decoderen</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>Kan %1 niet transcriberen: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>De maandlimiet van 1000 transcripties is bereikt.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>deel %1 van %n</numerusform>
            <numerusform>deel %1 van %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>Transcriptie mislukt (deel %1 van %n): %2</numerusform>
            <numerusform>Transcriptie mislukt (deel %1 van %n): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>Transcriptie mislukt: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>De transcriptie is leeg.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧Engels</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸Spaans</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵Japans</translation>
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
        <translation>Er is geen map om hem te bewaren</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Kan %1 niet verwijderen</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>Een sleutel is één regel</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Kan de map van %1 niet maken</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>Geef het volledige adres, beginnend met http:// of https://</translation>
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
        <translation>Verbeteren, vertalen, tolken, antwoorden en hashtags hebben een chatdienst nodig. Geef een OpenAI-compatibel chatadres: dat van Ollama is http://127.0.0.1:11434/v1/chat/completions, dat van de llama.cpp-server http://127.0.0.1:8080/v1/chat/completions. De relay die de app zelf start gebruikt het meteen; een relay die je zelf draait gebruikt zijn eigen opties („Chat” in zijn README).</translation>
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
        <translation>bijvoorbeeld llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>Model als „GPT-4” is gekozen (optioneel)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>hetzelfde als hierboven</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>Sleutel (bewaard: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>Sleutel (optioneel)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>typ een nieuwe sleutel om hem te vervangen</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>niet nodig voor een lokale server</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>Sleutel bewaren</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Sleutel verwijderen</translation>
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
        <translation>Typ eerst de sleutel.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>De sleutel is niet bewaard: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>De sleutel is niet verwijderd: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Testen…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>De chatdienst antwoordde, met een leeg antwoord.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>De chatdienst antwoordde: „%1”</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>De relay op %1 is niet bereikbaar.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>De chatdienst antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>De relay antwoordde met een fout (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>De relay antwoordde met een fout (%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Het antwoord kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>De relay is bezet; probeer het zo opnieuw.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>Alle berichten wissen?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>Alle berichten worden definitief verwijderd. Weet je zeker dat je wilt doorgaan?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Blijf in het systeemvak draaien als het venster wordt gesloten</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>Geen systeemvak op dit bureaublad: het venster sluiten sluit de app af.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>Nieuwe notities in het actieve venster typen</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>Notities exporteren…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>Notities exporteren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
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
        <translation>Platte tekst (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>Geëxporteerd naar %1. Klik om de map te tonen.</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>Microfoon: %1</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>„Opname starten/stoppen” is geregistreerd als globale sneltoets; je kunt de toetsen wijzigen in je systeeminstellingen.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>„Opname starten/stoppen” is geregistreerd als globale sneltoets: %1. Je kunt hem wijzigen in je systeeminstellingen.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>Om overal de opname te starten en te stoppen, koppel je de opdracht „talvio toggle” aan een toets in de toetsenbordinstellingen van je bureaublad (GNOME: Instellingen &gt; Toetsenbord &gt; Aangepaste sneltoetsen; KDE: Systeeminstellingen &gt; Sneltoetsen &gt; Opdracht toevoegen).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>Notities die met de sneltoets of via het systeemvak zijn opgenomen, worden getypt waar je aan het werk was.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>Niet beschikbaar op dit bureaublad: nieuwe notities worden alleen gekopieerd.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>Er zijn geen notities om te exporteren.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>Niets antwoordt op %1 en talvio-relay is niet gevonden om daar te starten</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Kan %1 niet starten: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>Kan de relay op %1 niet starten: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>hij antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>hij is gestopt</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>Toont er meer of minder van</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>Mij en m’n vriend gingen naar de film, maar was alles uitverkocht.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>Mijn vriend en ik wilden naar de film gaan, maar alles was uitverkocht.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>De relay is niet bereikbaar</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>De relay antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>De relay weigerde de opname</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>Het antwoord van de relay was onleesbaar</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Geen spraak herkend</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>Maandlimiet bereikt</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>De opname kon niet worden gelezen</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>De opname kon niet starten</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>De chatdienst antwoordde niet</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>Het antwoord kon niet worden uitgesproken</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>De relay op %1 is niet bereikbaar. Controleer of hij draait en of het netwerk werkt; de opname wordt bewaard en opnieuw verstuurd zodra de relay antwoordt.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>De relay op %1 antwoordde niet op tijd. De opname wordt bewaard en opnieuw verstuurd zodra de relay antwoordt.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>De relay kon de opname niet transcriberen: „%1”. De opname wordt bewaard: probeer het opnieuw vanuit de lijst.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>De relay kon de opname niet transcriberen. De opname wordt bewaard: probeer het opnieuw vanuit de lijst.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>Het antwoord van de relay was onleesbaar. De opname wordt bewaard: probeer het opnieuw vanuit de lijst.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>Er is geen spraak herkend in de opname. Ze wordt bewaard: probeer opnieuw of verwijder haar vanuit de lijst.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>De maandlimiet van 1000 transcripties is bereikt; die begint opnieuw op %1. De opname wordt tot dan bewaard.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>De opname kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>Geen microfoon, of de opname kon niet starten: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>De chatdienst antwoordde niet: „%1”</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>De chatdienst antwoordde niet (%1). De notitie houdt de transcriptie.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>Het antwoord kon niet worden uitgesproken (%1). De notitie is zonder spraak gemaakt.</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>De relay is bezet, opnieuw proberen</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>De relay op %1 is bezet („%2”), opnieuw proberen: de opname wordt bewaard en opnieuw verstuurd zodra de relay ruimte heeft.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>De relay op %1 is bezet, opnieuw proberen: de opname wordt bewaard en opnieuw verstuurd zodra de relay ruimte heeft.</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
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
        <translation>Beoordeel deze app</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>We gebruiken de Whisper- en GPT-API voor alle functies hierboven, dus sommige spraak- en tekstgegevens zijn zichtbaar voor de API-aanbieder. Verder worden je gegevens alleen lokaal bewaard.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Geluid afspelen</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>Geluid archiveren</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>Nieuwe notities naar het klembord kopiëren</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>Verwijdert alle notities, na een bevestiging</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>Opname starten/stoppen</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>geen sessiebus</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>het bureaubladportaal heeft geen globale sneltoetsen</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>het bureaubladportaal maakte geen sneltoetssessie</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>de sneltoets werd geweigerd</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>het bureaubladportaal koppelde de sneltoets niet</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>Audio importeren…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>Audio- en videobestanden (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>Vraagmodus</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>Waar ging het muziekfestival Woodstock in 1969 eigenlijk over?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>Simultaan tolken</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>Zet aan om automatisch tussen de gekozen talen te vertalen en voor te lezen.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Doeltaal</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Waar is het toilet?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>Gesproken voorbeeld afspelen</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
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
        <translation>Turks</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Maleis</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamees</translation>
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
        <translation>Door de talen scrollen</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Gebruiksvoorwaarden</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Dankwoord</translation>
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
        <translation>Zoeken (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>Audio importeren…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>De geselecteerde notities verwijderen?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>Toont het zoekveld (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ Gekopieerd</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>Kopieert de tekst van de notitie</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>Meer apps van deze ontwikkelaar</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1, daarna %2</translation>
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
        <translation>Druk op + of Spatie om op te nemen</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>Geen notitie komt overeen met „%1”</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>Geen notitie heeft deze tag</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Door de notities scrollen</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter toont de hele tekst, Spatie selecteert, Delete verwijdert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>Hele tekst tonen</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Minder tonen</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>Spraak naar tekst</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>Zet je spraaknotities eenvoudig om in tekst met onze geavanceerde spraakherkenning.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>Microfoon inschakelen</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>Uitdrukking verbeteren</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>Maak van gesproken taal elegante, grammaticaal correcte geschreven tekst.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>Automatisch vertalen</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>Vertaal je spraak naar een andere taal en laat het voorlezen.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>Aan de slag</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>%1 van %n deel klaar</numerusform>
            <numerusform>%1 van %n delen klaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>deel %1 van %n</numerusform>
            <numerusform>deel %1 van %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, geïmporteerd op %2</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>Opname van %1</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>Opnieuw versturen… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>Opnieuw versturen…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Weggooien</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>Bezig met transcriberen…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>Opnamelimiet van 3 minuten vanwege de bestandsgrootte</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>Stoppen en transcriberen (Spatie)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>Opnemen (Spatie)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>Tip over de opnamelimiet verbergen</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>Bezig met opnemen. Druk om te stoppen en te transcriberen.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>Start een opname van maximaal 3 minuten; die wordt een notitie.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>Spraak in het %1 wordt niet herkend door deze relay: zie „Transcription” in de README van de relay om er een engine voor toe te voegen.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>Heeft een chatdienst nodig, die deze relay niet biedt: stel er een in bij &lt;a href=&quot;#chat-service&quot;&gt;Chatdienst&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>geen sessiebus</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>het bureaubladportaal biedt geen toetsenbord</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>het bureaubladportaal maakte geen sessie voor extern bureaublad</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>het toetsenbord werd niet toegestaan</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>de sessie voor extern bureaublad is gesloten</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>Zoeken met spraak</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>Notities doorzoeken</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>Sluit de zoekfunctie en toont alle notities</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>Notities met „%1”</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>Alle notities tonen</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>Alles kopiëren</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>De geselecteerde notities kopiëren (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>De geselecteerde notities verwijderen (Delete)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>Woodstock was een muziekfestival op een melkveebedrijf in Bethel, New York, van 15 tot 18 augustus 1969. Aangekondigd als „drie dagen vrede en muziek” trok het meer dan 400.000 mensen, veel meer dan de organisatoren hadden verwacht.
Jimi Hendrix, Janis Joplin, The Who, Santana en vele anderen speelden door regen, modder en voedseltekort heen, en toch bleef het publiek grotendeels vreedzaam.
Het werd een symbool van de tegencultuur van de jaren zestig: de hoop van een generatie op vrede, gemeenschap en vrijheid, en haar verzet tegen de Vietnamoorlog.</translation>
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
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>Alle notities tonen</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>Het relay-adres is niet gebruikt: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Talvio tonen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: neemt op</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: verwerkt</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>Notitie verwijderd</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>%1 notities verwijderd</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>Haalt terug wat verwijderd is (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>Ik moet vanavond voor het eten nog boodschappen doen en de was naar de stomerij brengen.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>Vrouwenstem</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>Mannenstem</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Vrouwenstem</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>Uit: mannenstem</translation>
    </message>
</context>
</TS>
