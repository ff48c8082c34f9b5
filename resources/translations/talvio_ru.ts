<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* Каждая запись должна длиться не больше 3 минут.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Хештег</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>Мы решили лететь на Луну, потому что это трудно.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#Вызов</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>Улучшение текста</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>Я и Ваня хотели в магаз сходить, а он уже закрытый.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>Мы с Ваней собирались в магазин, но он уже закрыт.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>Автоперевод</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Язык перевода</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Где туалет?</translation>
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
        <translation>Запись начата</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Запись остановлена</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Расшифровка…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>Новая заметка: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>Удалена 1 заметка. Отменить: Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>Удалено заметок: %1. Отменить: Ctrl+Z.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>Не удаётся импортировать %1: нет временной папки</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>Не удаётся сохранить запись: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Декодирование</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>Не удаётся расшифровать %1: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>Достигнут месячный лимит в 1000 расшифровок.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>часть %1 из %n</numerusform>
            <numerusform>часть %1 из %n</numerusform>
            <numerusform>часть %1 из %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>Ошибка расшифровки (часть %1 из %n): %2</numerusform>
            <numerusform>Ошибка расшифровки (часть %1 из %n): %2</numerusform>
            <numerusform>Ошибка расшифровки (часть %1 из %n): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>Ошибка расшифровки: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>Расшифровка пуста.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧Английский</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸Испанский</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵Японский</translation>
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
        <translation>Нет папки, где его хранить</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Не удалось удалить %1</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>Ключ должен быть одной строкой</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Не удалось создать папку для %1</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>Укажите полный адрес, начиная с http:// или https://</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>Чат-сервис</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>Для улучшения текста, перевода, устного перевода, ответов и хештегов нужен чат-сервис. Укажите адрес чата, совместимый с OpenAI: у Ollama это http://127.0.0.1:11434/v1/chat/completions, у сервера llama.cpp — http://127.0.0.1:8080/v1/chat/completions. Ретранслятор, который запускает само приложение, сразу начнёт его использовать; ретранслятор, запущенный вами, берёт свои параметры («Chat» в его README).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>например, llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>Модель, когда выбран «GPT-4» (необязательно)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>та же, что выше</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>Ключ (сохранён: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>Ключ (необязательно)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>введите новый ключ, чтобы заменить его</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>не нужен для локального сервера</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>Сохранить ключ</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Удалить ключ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>Сначала введите ключ.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>Ключ не сохранён: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>Ключ не удалён: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>Чат-сервис ответил, но ответ пуст.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>Чат-сервис ответил: «%1»</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>Ретранслятор по адресу %1 недоступен.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>Чат-сервис не ответил вовремя.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>Ретранслятор вернул ошибку (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>Ретранслятор вернул ошибку (%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Не удалось прочитать ответ: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>Ретранслятор занят; повторите попытку чуть позже.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>Удалить все сообщения?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>Все сообщения будут удалены навсегда. Продолжить?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Оставаться в трее после закрытия окна</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>На этом рабочем столе нет трея: закрытие окна завершает приложение.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>Вводить новые заметки в активное окно</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>Экспорт заметок…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>Экспорт заметок</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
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
        <translation>Обычный текст (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>Экспортировано в %1. Нажмите, чтобы открыть папку.</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>Микрофон: %1</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>System default</source>
        <translation>Системная</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>«Начать/остановить запись» зарегистрировано как глобальное сочетание клавиш; клавиши можно изменить в настройках системы.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>«Начать/остановить запись» зарегистрировано как глобальное сочетание клавиш: %1. Его можно изменить в настройках системы.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>Чтобы начинать и останавливать запись откуда угодно, назначьте команду «talvio toggle» на клавишу в настройках клавиатуры вашего рабочего стола (GNOME: Настройки &gt; Клавиатура &gt; Свои сочетания клавиш; KDE: Параметры системы &gt; Комбинации клавиш &gt; Добавить команду).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>Заметки, записанные по сочетанию клавиш или из трея, вводятся там, где вы работали.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>Недоступно на этом рабочем столе: новые заметки только копируются.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>Нет заметок для экспорта.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>По адресу %1 никто не отвечает, и talvio-relay для запуска там не найден</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Не удалось запустить %1: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>Не удалось запустить ретранслятор по адресу %1: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>он не ответил вовремя</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>он остановился</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>Показывает больше или меньше текста</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>Я и мой друг хотели в кино сходить, но там всё было распроданное.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>Мы с другом собирались в кино, но все билеты были распроданы.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>Ретранслятор недоступен</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>Ретранслятор не ответил вовремя</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>Ретранслятор отклонил запись</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>Не удалось прочитать ответ ретранслятора</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Речь не распознана</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>Достигнут месячный лимит</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>Не удалось прочитать запись</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>Не удалось начать запись</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>Чат-сервис не ответил</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>Не удалось озвучить ответ</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>Ретранслятор по адресу %1 недоступен. Проверьте, что он запущен и сеть работает; запись сохранена и будет отправлена снова, когда ретранслятор ответит.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>Ретранслятор по адресу %1 не ответил вовремя. Запись сохранена и будет отправлена снова, когда ретранслятор ответит.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>Ретранслятор не смог расшифровать запись: «%1». Запись сохранена: повторите попытку из списка.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>Ретранслятор не смог расшифровать запись. Запись сохранена: повторите попытку из списка.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>Не удалось прочитать ответ ретранслятора. Запись сохранена: повторите попытку из списка.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>В записи не распознана речь. Она сохранена: повторите попытку или удалите её из списка.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>Достигнут месячный лимит в 1000 расшифровок; он обновится %1. До тех пор запись сохранена.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>Не удалось прочитать запись: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>Нет микрофона, или не удалось начать запись: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>Чат-сервис не ответил: «%1»</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>Чат-сервис не ответил (%1). В заметке сохранена расшифровка.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>Не удалось озвучить ответ (%1). Заметка создана без озвучки.</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>Ретранслятор занят, повторная попытка</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Ретранслятор по адресу %1 занят («%2»), повторная попытка: запись сохранена и будет отправлена снова, когда ретранслятор освободится.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Ретранслятор по адресу %1 занят, повторная попытка: запись сохранена и будет отправлена снова, когда ретранслятор освободится.</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>Отзывы</translation>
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
        <translation>Оценить приложение</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>Для всех функций выше мы используем API Whisper и GPT, поэтому часть голосовых и текстовых данных видна поставщику API. В остальном ваши записи хранятся только на устройстве.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Воспроизводить звук</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>Сохранять звук</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>Копировать новые заметки в буфер обмена</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>Удаляет все заметки после подтверждения</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>Начать/остановить запись</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>нет сеансовой шины</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>портал рабочего стола не поддерживает глобальные сочетания клавиш</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>портал рабочего стола не создал сеанс сочетаний клавиш</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>сочетание клавиш отклонено</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>портал рабочего стола не назначил сочетание клавиш</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>Ожидание</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>Импорт аудио…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>Аудио- и видеофайлы (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>Режим вопросов</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>Чем на самом деле был музыкальный фестиваль Вудсток в 1969 году?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>Синхронный перевод</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>Включите, чтобы автоматически переводить между выбранными языками и читать вслух.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Язык перевода</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Где туалет?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>Воспроизвести озвученный пример</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Хинди</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Индонезийский</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Малайский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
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
        <translation>Прокрутить список языков</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Благодарности</translation>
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
        <translation>Поиск (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>Импорт аудио…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>Удалить выбранные заметки?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>Показывает поле поиска (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ Скопировано</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>Копирует текст заметки</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>Другие приложения разработчика</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1, затем %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>хештеги %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>Нажмите + или Пробел, чтобы записать</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>Нет заметок по запросу «%1»</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>Нет заметок с этим тегом</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Прокрутить заметки</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter показывает весь текст, Пробел выделяет, Delete удаляет</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>Показать весь текст</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Свернуть</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>Голос в текст</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>Легко расшифровывайте голосовые заметки с помощью нашего продвинутого распознавания речи.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>Включить микрофон</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>Улучшение текста</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>Превращайте устную речь в изящный и грамотный письменный текст.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>Автоперевод</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>Переводите свою речь на другой язык и слушайте её вслух.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>Начать</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>Готово: %1 из %n части</numerusform>
            <numerusform>Готово: %1 из %n частей</numerusform>
            <numerusform>Готово: %1 из %n частей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>часть %1 из %n</numerusform>
            <numerusform>часть %1 из %n</numerusform>
            <numerusform>часть %1 из %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, импортировано %2</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>Запись от %1</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>Повторная отправка… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>Повторная отправка…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>Расшифровка…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>Ограничение записи 3 минуты из-за размера файла</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>Остановить и расшифровать (Пробел)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>Записать (Пробел)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>Скрыть подсказку об ограничении записи</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>Идёт запись. Нажмите, чтобы остановить и расшифровать.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>Начинает запись длиной до 3 минут; из неё получится заметка.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>Этот ретранслятор не распознаёт речь на языках: %1. Чтобы добавить движок, см. «Transcription» в README ретранслятора.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>Нужен чат-сервис, которого нет у этого ретранслятора: настройте его в разделе &lt;a href=&quot;#chat-service&quot;&gt;Чат-сервис&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>нет сеансовой шины</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>портал рабочего стола не предоставляет клавиатуру</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>портал рабочего стола не создал сеанс удалённого рабочего стола</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>доступ к клавиатуре не предоставлен</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>сеанс удалённого рабочего стола закрыт</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>Голосовой поиск</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>Поиск по заметкам</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>Закрывает поиск и показывает все заметки</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>Заметки с «%1»</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>Показать все заметки</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>Копировать выбранные</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>Копировать выбранные заметки (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>Удалить выбранные</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>Удалить выбранные заметки (Delete)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>Вудсток — музыкальный фестиваль, прошедший на молочной ферме в Бетеле (штат Нью-Йорк) с 15 по 18 августа 1969 года. Объявленный как «три дня мира и музыки», он собрал более 400 000 человек — гораздо больше, чем ожидали организаторы.
Джими Хендрикс, Дженис Джоплин, The Who, Santana и многие другие играли под дождём, среди грязи и нехватки еды, и всё же публика оставалась в основном мирной.
Фестиваль стал символом контркультуры 1960-х: надежд целого поколения на мир, единство и свободу и его протеста против войны во Вьетнаме.</translation>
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
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>Показать все заметки</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>Адрес ретранслятора не использован: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Показать Talvio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: идёт запись</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: обработка</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>Заметка удалена</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>Удалено заметок: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>Возвращает удалённое (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>Перед ужином мне нужно купить продукты и сдать вещи в химчистку.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>Женский голос</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>Мужской голос</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Женский голос</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>Выкл.: мужской голос</translation>
    </message>
</context>
</TS>
