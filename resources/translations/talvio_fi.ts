<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Lisäasetukset</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* Yksi tallenne saa kestää enintään 3 minuuttia.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Aihetunniste</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>Päätämme lähteä Kuuhun, koska se on vaikeaa.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#Haaste</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>Ilmaisun hiominen</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>Mä ja Jussi oltiin menos kauppaan, mut se on nyt kiinni.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>Jussi ja minä olimme menossa kauppaan, mutta se on nyt suljettu.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>Automaattinen käännös</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Kohdekieli</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Missä on vessa?</translation>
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
        <translation>Nauhoitus aloitettu</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Nauhoitus pysäytetty</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Litteroidaan…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>Uusi muistiinpano: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>1 muistiinpano poistettu. Kumoa painamalla Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>Muistiinpanoja poistettu: %1. Kumoa painamalla Ctrl+Z.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>Tiedostoa %1 ei voi tuoda: ei väliaikaista kansiota</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>Tallennetta ei voi sijoittaa: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Puretaan</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>Tiedostoa %1 ei voi litteroida: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>Kuukauden 1000 litteroinnin raja on täynnä.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>osa %1/%n</numerusform>
            <numerusform>osa %1/%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>Litterointi epäonnistui (osa %1/%n): %2</numerusform>
            <numerusform>Litterointi epäonnistui (osa %1/%n): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>Litterointi epäonnistui: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>Litterointi on tyhjä.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧Englanti</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸Espanja</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵Japani</translation>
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
        <translation>Säilytyskansiota ei ole</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Kohdetta %1 ei voitu poistaa</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>Avain on yksi rivi</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Kohteen %1 kansiota ei voitu luoda</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>Anna koko osoite, joka alkaa http:// tai https://</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>Chat-palvelu</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>Hiominen, käännös, tulkkaus, vastaukset ja aihetunnisteet tarvitsevat chat-palvelun. Anna OpenAI-yhteensopiva chat-osoite: Ollaman osoite on http://127.0.0.1:11434/v1/chat/completions, llama.cpp-palvelimen http://127.0.0.1:8080/v1/chat/completions. Sovelluksen itse käynnistämä välityspalvelin käyttää sitä heti; itse ajamasi välityspalvelin käyttää omia asetuksiaan (”Chat” sen README-tiedostossa).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>esimerkiksi llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>Malli, kun ”GPT-4” on valittu (valinnainen)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>sama kuin yllä</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>Avain (tallessa: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>Avain (valinnainen)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>korvaa kirjoittamalla uusi avain</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>ei tarvita paikalliselle palvelimelle</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>Tallenna avain</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Poista avain</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testaa</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>Kirjoita ensin avain.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>Avainta ei tallennettu: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>Avainta ei poistettu: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Testataan…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>Chat-palvelu vastasi, mutta vastaus oli tyhjä.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>Chat-palvelu vastasi: ”%1”</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>Välityspalvelinta osoitteessa %1 ei tavoitettu.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>Chat-palvelu ei vastannut ajoissa.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>Välityspalvelin vastasi virheellä (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>Välityspalvelin vastasi virheellä (%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Vastausta ei voitu lukea: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>Välityspalvelin on varattu; yritä hetken päästä uudelleen.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>Tyhjennetäänkö kaikki viestit?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>Kaikki viestit poistetaan pysyvästi. Haluatko varmasti jatkaa?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tyhjennä kaikki</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>Työpöytä</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofoni</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Jatka ilmoitusalueella, kun ikkuna suljetaan</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>Tällä työpöydällä ei ole ilmoitusaluetta: ikkunan sulkeminen lopettaa sovelluksen.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>Kirjoita uudet muistiinpanot aktiiviseen ikkunaan</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>Vie muistiinpanot…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>Vie muistiinpanot</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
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
        <translation>Pelkkä teksti (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>Viety kohteeseen %1. Näytä kansio napsauttamalla.</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>Mikrofoni: %1</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>System default</source>
        <translation>Järjestelmän oletus</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>”Aloita/lopeta tallennus” on rekisteröity yleiseksi pikanäppäimeksi; voit vaihtaa sen näppäimet järjestelmän asetuksista.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>”Aloita/lopeta tallennus” on rekisteröity yleiseksi pikanäppäimeksi: %1. Voit vaihtaa sen järjestelmän asetuksista.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>Jos haluat aloittaa ja lopettaa tallennuksen mistä tahansa, liitä komento ”talvio toggle” näppäimeen työpöydän näppäimistöasetuksissa (GNOME: Asetukset &gt; Näppäimistö &gt; Omat pikanäppäimet; KDE: Järjestelmäasetukset &gt; Pikanäppäimet &gt; Lisää komento).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>Pikanäppäimellä tai ilmoitusalueelta tallennetut muistiinpanot kirjoitetaan sinne, missä työskentelit.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>Ei käytettävissä tällä työpöydällä: uudet muistiinpanot vain kopioidaan.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>Vietäviä muistiinpanoja ei ole.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Kohdetta %1 ei voitu kirjoittaa: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>Osoitteessa %1 ei vastaa mikään, eikä talvio-relayta löytynyt käynnistettäväksi sinne</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Kohdetta %1 ei voitu käynnistää: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>Välityspalvelinta ei voitu käynnistää osoitteessa %1: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>se ei vastannut ajoissa</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>se pysähtyi</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>Näyttää siitä enemmän tai vähemmän</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>Mä ja mun kaveri oltiin menos leffaan, mut kaikki oli loppuunmyyty.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>Ystäväni ja minä olimme menossa elokuviin, mutta kaikki näytökset olivat loppuunmyytyjä.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>Välityspalvelinta ei tavoitettu</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>Välityspalvelin ei vastannut ajoissa</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>Välityspalvelin hylkäsi tallenteen</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>Välityspalvelimen vastausta ei voitu lukea</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Puhetta ei tunnistettu</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>Kuukausiraja täynnä</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>Tallennetta ei voitu lukea</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>Tallennus ei käynnistynyt</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>Chat-palvelu ei vastannut</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>Vastausta ei voitu lukea ääneen</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>Välityspalvelinta osoitteessa %1 ei tavoitettu. Tarkista, että se on käynnissä ja verkko toimii; tallenne säilytetään ja lähetetään uudelleen, kun välityspalvelin vastaa.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>Välityspalvelin osoitteessa %1 ei vastannut ajoissa. Tallenne säilytetään ja lähetetään uudelleen, kun välityspalvelin vastaa.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>Välityspalvelin ei voinut litteroida tallennetta: ”%1”. Tallenne säilytetään: yritä uudelleen luettelosta.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>Välityspalvelin ei voinut litteroida tallennetta. Tallenne säilytetään: yritä uudelleen luettelosta.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>Välityspalvelimen vastausta ei voitu lukea. Tallenne säilytetään: yritä uudelleen luettelosta.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>Tallenteesta ei tunnistettu puhetta. Se säilytetään: yritä uudelleen tai hylkää se luettelosta.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>Kuukauden 1000 litteroinnin raja on täynnä; se alkaa alusta %1. Tallenne säilytetään siihen asti.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>Tallennetta ei voitu lukea: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>Ei mikrofonia, tai tallennus ei käynnistynyt: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>Chat-palvelu ei vastannut: ”%1”</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>Chat-palvelu ei vastannut (%1). Muistiinpanossa on litterointi.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>Vastausta ei voitu lukea ääneen (%1). Muistiinpano tehtiin ilman puhetta.</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>Välityspalvelin on varattu, yritetään uudelleen</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Välityspalvelin osoitteessa %1 on varattu (”%2”), yritetään uudelleen: tallenne säilytetään ja lähetetään uudelleen, kun välityspalvelimella on tilaa.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Välityspalvelin osoitteessa %1 on varattu, yritetään uudelleen: tallenne säilytetään ja lähetetään uudelleen, kun välityspalvelimella on tilaa.</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>Palaute</translation>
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
        <translation>Arvioi sovellus</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>Käytämme Whisper- ja GPT-rajapintoja kaikkiin yllä oleviin toimintoihin, joten osa puheesta ja tekstistä näkyy rajapinnan tarjoajalle. Muuten tietosi tallennetaan vain paikallisesti.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tyhjennä kaikki</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Toista ääni</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>Arkistoi ääni</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>Kopioi uudet muistiinpanot leikepöydälle</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>Poistaa kaikki muistiinpanot vahvistuksen jälkeen</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>Aloita/lopeta tallennus</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>ei istuntoväylää</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>työpöytäportaalissa ei ole yleisiä pikanäppäimiä</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>työpöytäportaali ei luonut pikanäppäinistuntoa</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>pikanäppäin hylättiin</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>työpöytäportaali ei liittänyt pikanäppäintä</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>Odottaa</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>Tuo ääni…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>Ääni- ja videotiedostot (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>Kysymystila</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>Mistä Woodstockin musiikkifestivaalissa 1969 oikein oli kyse?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>Simultaanitulkkaus</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>Käännä automaattisesti valittujen kielten välillä ja lue ääneen.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Kohdekieli</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Missä on vessa?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>Toista puhuttu esimerkki</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Englanti</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kiina</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanja</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Ranska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Saksa</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japani</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabia</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugali</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Venäjä</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkki</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malaiji</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Hollanti</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Ruotsi</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Puola</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Tanska</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Suomi</translation>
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
        <translation>Vieritä kieliä</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Tietosuojakäytäntö</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Käyttöehdot</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Tekijät</translation>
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
        <translation>Haku (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>Tuo ääni…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>Poistetaanko valitut muistiinpanot?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Muistiinpanot</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>Näyttää hakukentän (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ Kopioitu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopioitu</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>Kopioi muistiinpanon tekstin</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>Lisää sovelluksia tekijältä</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1, sitten %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>aihetunnisteet %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>Nauhoita painamalla + tai välilyöntiä</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>Mikään muistiinpano ei vastaa hakua ”%1”</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>Millään muistiinpanolla ei ole tätä tunnistetta</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Vieritä muistiinpanoja</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter näyttää koko tekstin, välilyönti valitsee, Delete poistaa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>Näytä koko teksti</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Näytä vähemmän</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>Puhe tekstiksi</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>Litteroi ääniviestisi helposti edistyneellä puheentunnistuksellamme.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>Ota mikrofoni käyttöön</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>Ilmaisun hiominen</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>Muuta puheesi tyylikkääksi ja kieliopillisesti oikeaksi tekstiksi.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>Automaattinen käännös</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>Käännä puheesi toiselle kielelle ja kuuntele se ääneen.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>Aloita</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>%1/%n osa valmis</numerusform>
            <numerusform>%1/%n osaa valmiina</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>osa %1/%n</numerusform>
            <numerusform>osa %1/%n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, tuotu %2</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>Tallenne %1</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>Lähetetään uudelleen… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>Lähetetään uudelleen…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Hylkää</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>Litteroidaan…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>3 minuutin raja tiedostokoon vuoksi</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Piilota</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>Lopeta ja litteroi (välilyönti)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>Nauhoita (välilyönti)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>Piilota nauhoitusrajan vinkki</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Lopeta nauhoitus</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nauhoita</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>Nauhoitetaan. Paina lopettaaksesi ja litteroidaksesi.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>Aloittaa enintään 3 minuutin nauhoituksen; siitä tulee muistiinpano.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>Tämä välityspalvelin ei tunnista puhetta kielellä %1: lisää sille tunnistin ohjeen ”Transcription” mukaan välityspalvelimen README-tiedostosta.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>Tarvitsee chat-palvelun, jota tämä välityspalvelin ei tarjoa: määritä se kohdassa &lt;a href=&quot;#chat-service&quot;&gt;Chat-palvelu&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>ei istuntoväylää</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>työpöytäportaali ei tarjoa näppäimistöä</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>työpöytäportaali ei luonut etätyöpöytäistuntoa</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>näppäimistön käyttöä ei sallittu</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>etätyöpöytäistunto suljettiin</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>Hae puheella</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>Hae muistiinpanoista</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>Sulkee haun ja näyttää kaikki muistiinpanot</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>Muistiinpanot, joissa on ”%1”</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>Näytä kaikki muistiinpanot</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>Kopioi valitut</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>Kopioi valitut muistiinpanot (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>Poista valitut</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>Poista valitut muistiinpanot (Delete)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>Woodstock oli musiikkifestivaali, joka pidettiin maitotilalla Bethelissä New Yorkin osavaltiossa 15.–18. elokuuta 1969. Sitä mainostettiin ”kolmena päivänä rauhaa ja musiikkia”, ja se keräsi yli 400 000 ihmistä, paljon enemmän kuin järjestäjät odottivat.
Jimi Hendrix, Janis Joplin, The Who, Santana ja monet muut soittivat sateessa, mudassa ja ruokapulan keskellä, ja silti yleisö pysyi enimmäkseen rauhallisena.
Siitä tuli 1960-luvun vastakulttuurin symboli: sukupolven toiveet rauhasta, yhteisöllisyydestä ja vapaudesta sekä sen vastustus Vietnamin sotaa kohtaan.</translation>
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
        <translation>Asetukset</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>Näytä kaikki muistiinpanot</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>Välityspalvelimen osoitetta ei käytetty: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>Nauhoita</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Näytä Talvio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: nauhoittaa</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: käsittelee</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>Muistiinpano poistettu</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>%1 muistiinpanoa poistettu</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>Palauttaa poistetun (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>Minun pitää käydä kaupassa ja viedä vaatteet pesulaan ennen illallista tänään.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>Naisääni</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>Miesääni</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Naisääni</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>Pois: miesääni</translation>
    </message>
</context>
</TS>
