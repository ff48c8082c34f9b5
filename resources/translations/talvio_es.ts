<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* Cada grabación no debe durar más de 3 minutos.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>Elegimos ir a la Luna porque es difícil.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#Desafío</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>Pulir la expresión</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>Yo y Juan íbamos a ir a la tienda, pero ya está cerrao.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>Juan y yo íbamos a ir a la tienda, pero ya está cerrada.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>Traducción automática</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Idioma de destino</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Where is the restroom?</translation>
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
        <translation>Grabación iniciada</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Grabación detenida</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcribiendo…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>Nueva nota: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>1 nota eliminada. Deshaz con Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>%1 notas eliminadas. Deshaz con Ctrl+Z.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>No se puede importar %1: no hay carpeta temporal</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>No se puede guardar la grabación: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Decodificando</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>No se puede transcribir %1: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>Se alcanzó el límite mensual de 1000 transcripciones.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>fragmento %1 de %n</numerusform>
            <numerusform>fragmento %1 de %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>La transcripción falló (fragmento %1 de %n): %2</numerusform>
            <numerusform>La transcripción falló (fragmento %1 de %n): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>La transcripción falló: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>La transcripción está vacía.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧Inglés</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸Español</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵Japonés</translation>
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
        <translation>No hay ninguna carpeta donde guardarla</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>No se pudo eliminar %1</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>Una clave ocupa una sola línea</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>No se pudo crear la carpeta de %1</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>Escribe la dirección completa, empezando por http:// o https://</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>Servicio de chat</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>Pulir, traducir, interpretar, responder y etiquetar necesitan un servicio de chat. Indica una dirección de chat compatible con OpenAI: la de Ollama es http://127.0.0.1:11434/v1/chat/completions y la del servidor de llama.cpp, http://127.0.0.1:8080/v1/chat/completions. El relé que inicia la app la usa al momento; un relé que ejecutes tú usa sus propias opciones («Chat» en su README).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>por ejemplo llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>Modelo cuando se elige «GPT-4» (opcional)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>el mismo que arriba</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>Clave (guardada: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>Clave (opcional)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>escribe una clave nueva para sustituirla</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>no hace falta para un servidor local</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>Guardar clave</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Quitar clave</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>Escribe primero la clave.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>No se guardó la clave: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>No se quitó la clave: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Probando…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>El servicio de chat respondió, con una respuesta vacía.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>El servicio de chat respondió: «%1»</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>No se pudo contactar con el relé en %1.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>El servicio de chat no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>El relé respondió con un error (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>El relé respondió con un error (%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>No se pudo leer la respuesta: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>El relé está ocupado; inténtalo de nuevo en un momento.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>¿Borrar todos los mensajes?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>Se eliminarán todos los mensajes de forma permanente. ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Seguir en la bandeja al cerrar la ventana</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>Este escritorio no tiene bandeja: al cerrar la ventana se sale.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>Escribir las notas nuevas en la ventana activa</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>Exportar notas…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>Exportar notas</translation>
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
        <translation>Texto sin formato (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>Exportado a %1. Haz clic para abrir la carpeta.</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>Micrófono: %1</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>«Iniciar/detener grabación» está registrado como atajo global; puedes cambiar sus teclas en la configuración del sistema.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>«Iniciar/detener grabación» está registrado como atajo global: %1. Puedes cambiarlo en la configuración del sistema.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>Para iniciar y detener la grabación desde cualquier lugar, asigna el comando &quot;talvio toggle&quot; a una tecla en la configuración de teclado de tu escritorio (GNOME: Configuración &gt; Teclado &gt; Atajos personalizados; KDE: Preferencias del sistema &gt; Atajos &gt; Añadir orden).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>Las notas grabadas desde el atajo o la bandeja se escriben donde estabas trabajando.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>No disponible en este escritorio: las notas nuevas solo se copian.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>No hay notas que exportar.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>Nada responde en %1 y no se encontró talvio-relay para iniciarlo allí</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>No se pudo iniciar %1: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>No se pudo iniciar el relé en %1: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>no respondió a tiempo</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>se detuvo</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>Muestra más o menos contenido</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>Yo y mi amigo íbamos a ir al cine, pero estaban todas agotás.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>Mi amigo y yo íbamos a ir al cine, pero las entradas estaban agotadas.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>No se pudo contactar con el relé</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>El relé no respondió a tiempo</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>El relé rechazó la grabación</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>No se pudo leer la respuesta del relé</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>No se reconoció ninguna voz</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>Se alcanzó el límite mensual</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>No se pudo leer la grabación</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>No se pudo iniciar la grabación</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>El servicio de chat no respondió</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>No se pudo leer en voz alta la respuesta</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>No se pudo contactar con el relé en %1. Comprueba que esté en marcha y que haya red; la grabación se guarda y se enviará de nuevo cuando el relé responda.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>El relé en %1 no respondió a tiempo. La grabación se guarda y se enviará de nuevo cuando el relé responda.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>No se pudo leer la respuesta del relé. La grabación se guarda: vuelve a intentarlo desde la lista.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>No se reconoció ninguna voz en la grabación. Se guarda: vuelve a intentarlo o descártala desde la lista.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>Se alcanzó el límite mensual de 1000 transcripciones; se renueva el %1. La grabación se guarda hasta entonces.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>No se pudo leer la grabación: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>No hay micrófono o no se pudo iniciar la grabación: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>El servicio de chat no respondió (%1). La nota conserva la transcripción.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>No se pudo leer en voz alta la respuesta (%1). La nota se creó sin voz.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>El relé no pudo transcribir la grabación: «%1». La grabación se guarda: vuelve a intentarlo desde la lista.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>El relé no pudo transcribir la grabación. La grabación se guarda: vuelve a intentarlo desde la lista.</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>El servicio de chat no respondió: «%1»</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>El relé está ocupado, reintentando</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>El relé en %1 está ocupado («%2»), reintentando: la grabación se guarda y se enviará de nuevo cuando el relé tenga capacidad.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>El relé en %1 está ocupado, reintentando: la grabación se guarda y se enviará de nuevo cuando el relé tenga capacidad.</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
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
        <translation>Valorar esta app</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>Usamos las API de Whisper y GPT para todas las funciones anteriores, por lo que parte de la voz y del texto será visible para el proveedor de la API. Aparte de esto, tus registros solo se guardan en el dispositivo.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Reproducir sonido</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>Guardar sonido</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>Copiar las notas nuevas al portapapeles</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>Elimina todas las notas, tras una confirmación</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>Iniciar/detener grabación</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>el portal del escritorio no tiene atajos globales</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>el portal del escritorio no creó la sesión de atajos</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>se rechazó el atajo</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>el portal del escritorio no asignó el atajo</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>Importar audio…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>Archivos de audio y vídeo (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>Modo preguntas</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>¿De qué se trató el festival de música de Woodstock de 1969?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>Interpretación simultánea</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>Actívalo para traducir automáticamente entre los idiomas elegidos y leerlo en voz alta.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Idioma de destino</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Where is the restroom?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>Reproducir el ejemplo hablado</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesio</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malayo</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finés</translation>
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
        <translation>Desplazar los idiomas</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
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
        <translation>Buscar (Ctrl+F)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>¿Eliminar las notas seleccionadas?</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>Importar audio…</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>Muestra el campo de búsqueda (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>Copia el texto de la nota</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>Más apps de este desarrollador</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1 y luego %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>etiquetas %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>Pulsa + o Espacio para grabar</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>Ninguna nota coincide con «%1»</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>Ninguna nota tiene esta etiqueta</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Desplazar las notas</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Intro muestra todo el texto, Espacio selecciona, Supr elimina</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>Mostrar todo el texto</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>Voz a texto</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>Transcribe fácilmente tus notas de voz con nuestro reconocimiento de voz avanzado.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>Activar el micrófono</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>Pulir la expresión</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>Convierte lo que dices en un texto escrito elegante y gramaticalmente correcto.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>Traducción automática</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>Traduce lo que dices a otro idioma y lo lee en voz alta.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>%1 de %n fragmento hecho</numerusform>
            <numerusform>%1 de %n fragmentos hechos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>fragmento %1 de %n</numerusform>
            <numerusform>fragmento %1 de %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>Recording of %1</source>
        <translation>Grabación del %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>Enviando de nuevo…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, importado el %2</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>Enviando de nuevo… %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>Transcribiendo…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>Límite de 3 minutos por grabación debido al tamaño del archivo</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>Detener y transcribir (Espacio)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>Grabar (Espacio)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>Ocultar el aviso del límite de grabación</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener la grabación</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>Grabando. Pulsa para detener y transcribir.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>Inicia una grabación de hasta 3 minutos; se convierte en una nota.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>Este relé no reconoce la voz en %1: consulta «Transcription» en el README del relé para añadir un motor.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>Necesita un servicio de chat que este relé no ofrece: configúralo en &lt;a href=&quot;#chat-service&quot;&gt;Servicio de chat&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>el portal del escritorio no ofrece teclado</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>el portal del escritorio no creó la sesión de escritorio remoto</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>no se concedió el teclado</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>se cerró la sesión de escritorio remoto</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>Buscar por voz</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>Buscar notas</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>Cierra la búsqueda y muestra todas las notas</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>Mostrando notas con «%1»</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>Mostrar todas las notas</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>Copiar en lote</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>Copiar las notas seleccionadas (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>Eliminar en lote</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>Eliminar las notas seleccionadas (Supr)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>Woodstock fue un festival de música celebrado en una granja lechera de Bethel, Nueva York, del 15 al 18 de agosto de 1969. Anunciado como «tres días de paz y música», reunió a más de 400.000 personas, muchas más de las que esperaban los organizadores.
Jimi Hendrix, Janis Joplin, The Who, Santana y muchos otros tocaron bajo la lluvia, entre el barro y con escasez de comida, y aun así el público se mantuvo en paz.
Se convirtió en un símbolo de la contracultura de los años sesenta: las esperanzas de paz, comunidad y libertad de una generación y su rechazo a la guerra de Vietnam.</translation>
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
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>Mostrar todas las notas</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>No se usó la dirección del relé: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Mostrar Talvio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: grabando</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: procesando</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>Nota eliminada</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>%1 notas eliminadas</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>Recupera lo eliminado (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>Tengo que comprar comida y dejar la ropa en la tintorería antes de cenar esta noche.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>Voz femenina</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>Voz masculina</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Voz femenina</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>Desactivado: voz masculina</translation>
    </message>
</context>
</TS>
