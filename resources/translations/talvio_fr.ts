<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* Chaque enregistrement ne doit pas dépasser 3 minutes.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>Nous choisissons d’aller sur la Lune parce que c’est difficile.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#Défi</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>Améliorer l’expression</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>Moi et Jean on allait aller au magasin, mais il est fermé là.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>Jean et moi allions aller au magasin, mais il est maintenant fermé.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>Traduction automatique</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Langue cible</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Où sont les toilettes ?</translation>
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
        <translation>Enregistrement démarré</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Enregistrement arrêté</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcription…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>Nouvelle note : %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>1 note supprimée. Annuler avec Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>%1 notes supprimées. Annuler avec Ctrl+Z.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>Impossible d’importer %1 : aucun dossier temporaire</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>Impossible de placer l’enregistrement : %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Décodage</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>Impossible de transcrire %1 : %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>La limite mensuelle de 1000 transcriptions est atteinte.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>morceau %1 sur %n</numerusform>
            <numerusform>morceau %1 sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>Échec de la transcription (morceau %1 sur %n) : %2</numerusform>
            <numerusform>Échec de la transcription (morceau %1 sur %n) : %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>Échec de la transcription : %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>La transcription est vide.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧Anglais</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸Espagnol</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵Japonais</translation>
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
        <translation>Aucun dossier pour la conserver</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>Une clé tient sur une seule ligne</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Impossible de créer le dossier de %1</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>Indiquez l’adresse complète, commençant par http:// ou https://</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>Service de chat</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>L’amélioration, la traduction, l’interprétation, les réponses et les hashtags nécessitent un service de chat. Indiquez une adresse de chat compatible OpenAI : celle d’Ollama est http://127.0.0.1:11434/v1/chat/completions, celle du serveur de llama.cpp http://127.0.0.1:8080/v1/chat/completions. Le relais que l’app démarre elle-même l’utilise aussitôt ; un relais que vous lancez vous-même prend ses propres options (« Chat » dans son README).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>par exemple llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>Modèle quand « GPT-4 » est choisi (facultatif)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>le même que ci-dessus</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>Clé (conservée : %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>Clé (facultative)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>saisissez une nouvelle clé pour la remplacer</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>inutile pour un serveur local</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>Conserver la clé</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Supprimer la clé</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>Saisissez d’abord la clé.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>La clé n’a pas été conservée : %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>La clé n’a pas été supprimée : %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Test en cours…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>Le service de chat a répondu, avec une réponse vide.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>Le service de chat a répondu : « %1 »</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>Impossible de joindre le relais à %1.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>Le service de chat n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>Le relais a répondu par une erreur (%1) : %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>Le relais a répondu par une erreur (%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Impossible de lire la réponse : %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>Le relais est occupé ; réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>Effacer tous les messages ?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>Tous les messages seront supprimés définitivement. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Rester dans la zone de notification quand la fenêtre est fermée</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>Pas de zone de notification sur ce bureau : fermer la fenêtre quitte l’app.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>Saisir les nouvelles notes dans la fenêtre active</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>Exporter les notes…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>Exporter les notes</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <translation>Texte brut (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>Exporté vers %1. Cliquez pour afficher le dossier.</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>Microphone : %1</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>System default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>« Démarrer/arrêter l’enregistrement » est enregistré comme raccourci global ; vous pouvez changer ses touches dans les paramètres du système.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>« Démarrer/arrêter l’enregistrement » est enregistré comme raccourci global : %1. Vous pouvez le changer dans les paramètres du système.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>Pour démarrer et arrêter l’enregistrement depuis n’importe où, associez la commande « talvio toggle » à une touche dans les paramètres du clavier de votre bureau (GNOME : Paramètres &gt; Clavier &gt; Raccourcis personnalisés ; KDE : Configuration du système &gt; Raccourcis &gt; Ajouter une commande).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>Les notes enregistrées depuis le raccourci ou la zone de notification sont saisies là où vous travailliez.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>Indisponible sur ce bureau : les nouvelles notes sont seulement copiées.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>Il n’y a aucune note à exporter.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>Rien ne répond à %1 et talvio-relay est introuvable pour y être démarré</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Impossible de démarrer %1 : %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>Impossible de démarrer le relais à %1 : %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>il n’a pas répondu à temps</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>il s’est arrêté</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>Affiche plus ou moins de contenu</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>Moi et mon pote on voulait aller au ciné, mais c’était complet de partout.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>Mon ami et moi voulions aller au cinéma, mais toutes les séances étaient complètes.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>Impossible de joindre le relais</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>Le relais n’a pas répondu à temps</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>Le relais a refusé l’enregistrement</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>Impossible de lire la réponse du relais</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Aucune parole reconnue</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>Limite mensuelle atteinte</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>Impossible de lire l’enregistrement</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>Impossible de démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>Le service de chat n’a pas répondu</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>Impossible de lire la réponse à voix haute</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>Impossible de joindre le relais à %1. Vérifiez qu’il fonctionne et que le réseau est disponible ; l’enregistrement est conservé et renvoyé quand le relais répondra.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>Le relais à %1 n’a pas répondu à temps. L’enregistrement est conservé et renvoyé quand le relais répondra.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>Le relais n’a pas pu transcrire l’enregistrement : « %1 ». L’enregistrement est conservé : réessayez depuis la liste.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>Le relais n’a pas pu transcrire l’enregistrement. L’enregistrement est conservé : réessayez depuis la liste.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>Impossible de lire la réponse du relais. L’enregistrement est conservé : réessayez depuis la liste.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>Aucune parole n’a été reconnue dans l’enregistrement. Il est conservé : réessayez ou supprimez-le depuis la liste.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>La limite mensuelle de 1000 transcriptions est atteinte ; elle repart le %1. L’enregistrement est conservé jusque-là.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>Impossible de lire l’enregistrement : %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>Pas de microphone, ou l’enregistrement n’a pas pu démarrer : %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>Le service de chat n’a pas répondu : « %1 »</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>Le service de chat n’a pas répondu (%1). La note garde la transcription.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>Impossible de lire la réponse à voix haute (%1). La note a été créée sans voix.</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>Le relais est occupé, nouvelle tentative</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Le relais à %1 est occupé (« %2 »), nouvelle tentative : l’enregistrement est conservé et renvoyé quand le relais aura de la place.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Le relais à %1 est occupé, nouvelle tentative : l’enregistrement est conservé et renvoyé quand le relais aura de la place.</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>Avis</translation>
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
        <translation>Évaluer cette app</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>Nous utilisons les API Whisper et GPT pour toutes les fonctions ci-dessus : une partie de la voix et du texte est donc visible par le fournisseur de l’API. En dehors de cela, vos données restent uniquement sur l’appareil.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Lire le son</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>Archiver le son</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>Copier les nouvelles notes dans le presse-papiers</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>Supprime toutes les notes, après confirmation</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>Démarrer/arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>pas de bus de session</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>le portail du bureau n’a pas de raccourcis globaux</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>le portail du bureau n’a pas créé de session de raccourcis</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>le raccourci a été refusé</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>le portail du bureau n’a pas associé le raccourci</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>Importer un audio…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>Fichiers audio et vidéo (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>Mode questions</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>Qu’était vraiment le festival de Woodstock en 1969 ?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>Interprétation simultanée</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>Activez pour traduire automatiquement entre les langues choisies et lire à voix haute.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Langue cible</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Où sont les toilettes ?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>Lire l’exemple parlé</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésien</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malais</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Scroll the languages</source>
        <translation>Faire défiler les langues</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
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
        <translation>Rechercher (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>Importer un audio…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>Supprimer les notes sélectionnées ?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>Affiche le champ de recherche (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>Copie le texte de la note</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>Autres apps de ce développeur</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1, puis %2</translation>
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
        <translation>Appuyez sur + ou Espace pour enregistrer</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>Aucune note ne correspond à « %1 »</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>Aucune note n’a cette étiquette</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Faire défiler les notes</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Entrée affiche tout le texte, Espace sélectionne, Suppr supprime</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>Afficher tout le texte</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Afficher moins</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>Voix en texte</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>Transcrivez facilement vos notes vocales grâce à notre reconnaissance vocale avancée.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>Activer le microphone</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>Améliorer l’expression</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>Transformez vos paroles en un texte écrit élégant et grammaticalement correct.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>Traduction automatique</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>Traduisez vos paroles dans une autre langue et faites-les lire à voix haute.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>%1 sur %n morceau terminé</numerusform>
            <numerusform>%1 sur %n morceaux terminés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>morceau %1 sur %n</numerusform>
            <numerusform>morceau %1 sur %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, importé le %2</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>Enregistrement du %1</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>Nouvel envoi… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>Nouvel envoi…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>Transcription…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>Limite de 3 minutes par enregistrement à cause de la taille du fichier</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>Arrêter et transcrire (Espace)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>Enregistrer (Espace)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>Masquer l’astuce sur la durée maximale</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>Enregistrement en cours. Appuyez pour arrêter et transcrire.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>Lance un enregistrement de 3 minutes maximum ; il devient une note.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>La parole en %1 n’est pas reconnue par ce relais : voir « Transcription » dans le README du relais pour ajouter un moteur.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>Nécessite un service de chat, que ce relais ne propose pas : configurez-en un sous &lt;a href=&quot;#chat-service&quot;&gt;Service de chat&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>pas de bus de session</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>le portail du bureau ne propose pas de clavier</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>le portail du bureau n’a pas créé de session de bureau à distance</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>le clavier n’a pas été accordé</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>la session de bureau à distance a été fermée</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>Rechercher par la voix</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>Rechercher dans les notes</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>Ferme la recherche et affiche toutes les notes</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>Notes avec « %1 »</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>Afficher toutes les notes</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>Copie groupée</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>Copier les notes sélectionnées (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>Suppression groupée</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>Supprimer les notes sélectionnées (Suppr)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>Woodstock fut un festival de musique organisé dans une ferme laitière de Bethel, dans l’État de New York, du 15 au 18 août 1969. Annoncé comme « trois jours de paix et de musique », il attira plus de 400 000 personnes, bien plus que prévu par les organisateurs.
Jimi Hendrix, Janis Joplin, The Who, Santana et bien d’autres jouèrent sous la pluie, dans la boue et malgré le manque de nourriture, et pourtant la foule resta largement paisible.
Il devint un symbole de la contre-culture des années 1960 : les espoirs de paix, de communauté et de liberté d’une génération, et son opposition à la guerre du Viêt Nam.</translation>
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
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>Afficher toutes les notes</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>L’adresse du relais n’a pas été utilisée : %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Afficher Talvio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio : enregistrement</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio : traitement</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>Note supprimée</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>%1 notes supprimées</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>Rétablit ce qui a été supprimé (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>Je dois faire les courses et déposer le pressing avant le dîner ce soir.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>Voix féminine</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>Voix masculine</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Voix féminine</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>Désactivé : voix masculine</translation>
    </message>
</context>
</TS>
