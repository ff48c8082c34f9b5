<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* Cada gravação deve ter no máximo 3 minutos.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>Escolhemos ir à Lua porque é difícil.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#Desafio</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>Polir a expressão</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>Eu e o João ia na loja, mas agora tá fechada.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>O João e eu íamos à loja, mas agora ela está fechada.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>Tradução automática</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Idioma de destino</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Onde fica o banheiro?</translation>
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
        <translation>Gravação iniciada</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Gravação parada</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcrevendo…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>Nova nota: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>1 nota apagada. Desfaça com Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>%1 notas apagadas. Desfaça com Ctrl+Z.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>Não é possível importar %1: não há pasta temporária</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>Não é possível guardar a gravação: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Decodificando</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>Não é possível transcrever %1: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>O limite mensal de 1000 transcrições foi atingido.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>parte %1 de %n</numerusform>
            <numerusform>parte %1 de %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>A transcrição falhou (parte %1 de %n): %2</numerusform>
            <numerusform>A transcrição falhou (parte %1 de %n): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>A transcrição falhou: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>A transcrição está vazia.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧Inglês</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸Espanhol</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵Japonês</translation>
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
        <translation>Não há pasta para guardá-la</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Não foi possível remover %1</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>Uma chave tem uma só linha</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Não foi possível criar a pasta de %1</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>Informe o endereço completo, começando com http:// ou https://</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>Serviço de chat</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>Polimento, tradução, interpretação, respostas e hashtags precisam de um serviço de chat. Informe um endereço de chat compatível com a OpenAI: o do Ollama é http://127.0.0.1:11434/v1/chat/completions, o do servidor do llama.cpp é http://127.0.0.1:8080/v1/chat/completions. O relay que o app inicia sozinho passa a usá-lo na hora; um relay que você mesmo executa usa as próprias opções («Chat» no README dele).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>por exemplo llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>Modelo quando «GPT-4» é escolhido (opcional)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>o mesmo de cima</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>Chave (guardada: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>Chave (opcional)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>digite uma nova chave para substituí-la</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>não é necessária para um servidor local</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>Guardar chave</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Remover chave</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>Digite a chave primeiro.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>A chave não foi guardada: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>A chave não foi removida: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Testando…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>O serviço de chat respondeu, mas com uma resposta vazia.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>O serviço de chat respondeu: «%1»</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>Não foi possível acessar o relay em %1.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>O serviço de chat não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>O relay respondeu com um erro (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>O relay respondeu com um erro (%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Não foi possível ler a resposta: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>O relay está ocupado; tente de novo daqui a pouco.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>Apagar todas as mensagens?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>Todas as mensagens serão removidas permanentemente. Tem certeza de que deseja continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Apagar tudo</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Continuar na bandeja quando a janela for fechada</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>Sem bandeja nesta área de trabalho: fechar a janela encerra o app.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>Digitar as novas notas na janela ativa</translation>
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
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Texto simples (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>Exportado para %1. Clique para mostrar a pasta.</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>Microfone: %1</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>«Iniciar/parar gravação» está registrado como atalho global; você pode mudar as teclas nas configurações do sistema.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>«Iniciar/parar gravação» está registrado como atalho global: %1. Você pode mudá-lo nas configurações do sistema.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>Para iniciar e parar a gravação de qualquer lugar, associe o comando «talvio toggle» a uma tecla nas configurações de teclado da sua área de trabalho (GNOME: Configurações &gt; Teclado &gt; Atalhos personalizados; KDE: Configurações do sistema &gt; Atalhos &gt; Adicionar comando).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>As notas gravadas pelo atalho ou pela bandeja são digitadas onde você estava trabalhando.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>Indisponível nesta área de trabalho: as novas notas são apenas copiadas.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>Não há notas para exportar.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>Nada responde em %1 e o talvio-relay não foi encontrado para iniciá-lo lá</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Não foi possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>Não foi possível iniciar o relay em %1: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>ele não respondeu a tempo</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>ele parou</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>Mostra mais ou menos do conteúdo</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>Eu e meu amigo ia no cinema, mas tava tudo esgotado.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>Meu amigo e eu íamos ao cinema, mas os ingressos estavam esgotados.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>Não foi possível acessar o relay</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>O relay não respondeu a tempo</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>O relay recusou a gravação</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>Não foi possível ler a resposta do relay</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Nenhuma fala reconhecida</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>Limite mensal atingido</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>Não foi possível ler a gravação</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>Não foi possível iniciar a gravação</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>O serviço de chat não respondeu</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>Não foi possível ler a resposta em voz alta</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>Não foi possível acessar o relay em %1. Verifique se ele está em execução e se a rede está ativa; a gravação fica guardada e é enviada de novo quando o relay responder.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>O relay em %1 não respondeu a tempo. A gravação fica guardada e é enviada de novo quando o relay responder.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>O relay não conseguiu transcrever a gravação: «%1». A gravação fica guardada: tente de novo pela lista.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>O relay não conseguiu transcrever a gravação. A gravação fica guardada: tente de novo pela lista.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>Não foi possível ler a resposta do relay. A gravação fica guardada: tente de novo pela lista.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>Nenhuma fala foi reconhecida na gravação. Ela fica guardada: tente de novo ou descarte pela lista.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>O limite mensal de 1000 transcrições foi atingido; ele recomeça em %1. A gravação fica guardada até lá.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>Não foi possível ler a gravação: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>Sem microfone, ou a gravação não pôde começar: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>O serviço de chat não respondeu: «%1»</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>O serviço de chat não respondeu (%1). A nota mantém a transcrição.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>Não foi possível ler a resposta em voz alta (%1). A nota foi criada sem voz.</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>O relay está ocupado, tentando de novo</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>O relay em %1 está ocupado («%2»), tentando de novo: a gravação fica guardada e é enviada de novo quando o relay tiver espaço.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>O relay em %1 está ocupado, tentando de novo: a gravação fica guardada e é enviada de novo quando o relay tiver espaço.</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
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
        <translation>Avaliar este app</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>Usamos as APIs Whisper e GPT em todos os recursos acima, então parte da voz e do texto fica visível para o provedor da API. Fora isso, seus registros ficam guardados só no dispositivo.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Apagar tudo</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Reproduzir som</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>Arquivar som</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>Copiar as novas notas para a área de transferência</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>Apaga todas as notas, após uma confirmação</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>Iniciar/parar gravação</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>sem barramento de sessão</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>o portal da área de trabalho não tem atalhos globais</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>o portal da área de trabalho não criou a sessão de atalhos</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>o atalho foi recusado</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>o portal da área de trabalho não associou o atalho</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>Importar áudio…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>Arquivos de áudio e vídeo (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fechar</translation>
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
        <translation>Modo perguntas</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>Como foi afinal o festival de Woodstock de 1969?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>Interpretação simultânea</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>Ative para traduzir automaticamente entre os idiomas escolhidos e ler em voz alta.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Idioma de destino</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Onde fica o banheiro?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>Reproduzir o exemplo falado</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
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
        <translation>Português</translation>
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
        <translation>Indonésio</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malaio</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonês</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandês</translation>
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
        <translation>Rolar os idiomas</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Termos de uso</translation>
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
        <source>Import audio…</source>
        <translation>Importar áudio…</translation>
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
        <translation>Apagar as notas selecionadas?</translation>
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
        <translation>Mostra o campo de busca (Ctrl+F)</translation>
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
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>Copia o texto da nota</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>Mais apps deste desenvolvedor</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1, depois %2</translation>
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
        <translation>Pressione + ou Espaço para gravar</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>Nenhuma nota corresponde a «%1»</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>Nenhuma nota tem esta tag</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Rolar as notas</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter mostra o texto inteiro, Espaço seleciona, Delete apaga</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>Mostrar o texto inteiro</translation>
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
        <translation>Voz para texto</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>Transcreva suas notas de voz com facilidade com nosso reconhecimento de fala avançado.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>Ativar o microfone</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>Polir a expressão</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>Transforme sua fala em um texto escrito elegante e gramaticalmente correto.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>Tradução automática</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>Traduza sua fala para outro idioma e ouça em voz alta.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>Começar</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>%1 de %n parte concluída</numerusform>
            <numerusform>%1 de %n partes concluídas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>parte %1 de %n</numerusform>
            <numerusform>parte %1 de %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, importado em %2</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>Gravação de %1</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>Enviando de novo… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>Enviando de novo…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>Transcrevendo…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>Limite de 3 minutos por gravação devido ao tamanho do arquivo</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>Parar e transcrever (Espaço)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>Gravar (Espaço)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>Ocultar a dica do limite de gravação</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar a gravação</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>Gravando. Toque para parar e transcrever.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>Inicia uma gravação de até 3 minutos; ela vira uma nota.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>A fala em %1 não é reconhecida por este relay: veja «Transcription» no README do relay para adicionar um mecanismo.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>Precisa de um serviço de chat, que este relay não oferece: configure um em &lt;a href=&quot;#chat-service&quot;&gt;Serviço de chat&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>sem barramento de sessão</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>o portal da área de trabalho não oferece teclado</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>o portal da área de trabalho não criou a sessão de área de trabalho remota</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>o teclado não foi concedido</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>a sessão de área de trabalho remota foi encerrada</translation>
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
        <translation>Limpar</translation>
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
        <translation>Fecha a busca e mostra todas as notas</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>Notas com «%1»</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>Mostrar todas as notas</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>Copiar em lote</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>Copiar as notas selecionadas (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>Apagar em lote</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>Apagar as notas selecionadas (Delete)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>Woodstock foi um festival de música realizado numa fazenda de leite em Bethel, Nova York, de 15 a 18 de agosto de 1969. Anunciado como «três dias de paz e música», reuniu mais de 400 mil pessoas, muito mais do que os organizadores esperavam.
Jimi Hendrix, Janis Joplin, The Who, Santana e muitos outros tocaram sob chuva, lama e falta de comida, e ainda assim o público se manteve em grande parte pacífico.
O festival virou símbolo da contracultura dos anos 1960: as esperanças de paz, comunidade e liberdade de uma geração e sua oposição à Guerra do Vietnã.</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>Mostrar todas as notas</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>O endereço do relay não foi usado: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Mostrar Talvio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: gravando</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: processando</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>Nota apagada</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>%1 notas apagadas</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>Recupera o que foi apagado (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>Preciso fazer compras e deixar a roupa na lavanderia antes do jantar hoje.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>Voz feminina</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>Voz masculina</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Voz feminina</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>Desligado: voz masculina</translation>
    </message>
</context>
</TS>
