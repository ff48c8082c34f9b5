<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* 每段录音请勿超过 3 分钟。</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>话题标签</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>我们选择登月，正因为它艰难。</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#挑战</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>表达润色</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>我和约翰本来要去商店的，但是它现在关门了吧好像。</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>约翰和我原本打算去商店，但它现在已经关门了。</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>自动翻译</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>目标语言</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>洗手间在哪里？</translation>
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
        <translation>已开始录音</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>已停止录音</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>正在转写…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>新笔记：%1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>已删除 1 条笔记。按 Ctrl+Z 撤销。</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>已删除 %1 条笔记。按 Ctrl+Z 撤销。</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>无法导入 %1：没有临时文件夹</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>无法存放录音：%1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>正在解码</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>无法转写 %1：%2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>已达到每月 1000 次转写的上限。</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>第 %1 段，共 %n 段</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>转写失败（第 %1 段，共 %n 段）：%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>转写失败：%1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>转写结果为空。</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧英语</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸西班牙语</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵日语</translation>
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
        <translation>没有可以保存它的文件夹</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>密钥只能是一行</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>无法创建 %1 的文件夹</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>请输入完整地址，以 http:// 或 https:// 开头</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>聊天服务</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>润色、翻译、口译、问答和话题标签都需要聊天服务。请填写兼容 OpenAI 的聊天地址：Ollama 的是 http://127.0.0.1:11434/v1/chat/completions，llama.cpp 服务器的是 http://127.0.0.1:8080/v1/chat/completions。应用自己启动的中继会立即使用它；你自己运行的中继使用它自己的选项（见其 README 中的“Chat”）。</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>例如 llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>选择“GPT-4”时使用的模型（可选）</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>与上面相同</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>密钥（已保存：%1）</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>密钥（可选）</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>输入新密钥即可替换</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>本地服务器无需密钥</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>保存密钥</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>移除密钥</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>请先输入密钥。</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>密钥未能保存：%1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>密钥未能移除：%1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>正在测试…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>聊天服务已回答，但回复为空。</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>聊天服务回答：“%1”</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>无法连接位于 %1 的中继。</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>聊天服务没有及时回答。</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>中继返回了错误（%1）：%2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>中继返回了错误（%1）。</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>无法读取回答：%1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>中继服务器繁忙，请稍后再试。</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>清除所有消息？</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>这将永久删除所有消息。确定要继续吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>关闭窗口后在托盘中继续运行</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>此桌面没有托盘：关闭窗口即退出。</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>将新笔记输入到当前窗口</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>导出笔记…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>导出笔记</translation>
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
        <translation>纯文本 (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>已导出到 %1。点击打开所在文件夹。</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>麦克风：%1</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>“开始/停止录音”已注册为全局快捷键；可在系统设置中更改其按键。</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>“开始/停止录音”已注册为全局快捷键：%1。可在系统设置中更改。</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>要在任何地方开始和停止录音，请在桌面的键盘设置中将命令 &quot;talvio toggle&quot; 绑定到一个按键（GNOME：设置 &gt; 键盘 &gt; 自定义快捷键；KDE：系统设置 &gt; 快捷键 &gt; 添加命令）。</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>通过快捷键或托盘录制的笔记会输入到你正在工作的位置。</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>此桌面不支持：新笔记只会被复制。</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>没有可导出的笔记。</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>%1 没有响应，也找不到可在那里启动的 talvio-relay</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>无法启动 %1：%2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>无法在 %1 启动中继：%2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>它没有及时响应</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>它已停止</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>展开或收起内容</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>我和朋友本来要去看电影来着，但是票都卖光了吧好像。</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>我和朋友原本打算去看电影，但票已经全部售罄。</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>无法连接中继服务器</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>中继服务器未及时响应</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>中继服务器拒绝了录音</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>无法读取中继服务器的响应</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>未识别到语音</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>已达到每月上限</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>无法读取录音</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>无法开始录音</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>聊天服务未响应</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>无法朗读回复</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>无法连接位于 %1 的中继服务器。请检查它是否在运行、网络是否正常；录音已保留，中继服务器恢复响应后会重新发送。</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>位于 %1 的中继服务器未及时响应。录音已保留，中继服务器恢复响应后会重新发送。</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>无法读取中继服务器的响应。录音已保留：可在列表中重试。</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>录音中未识别到语音。录音已保留：可在列表中重试或丢弃。</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>已达到每月 1000 次转写的上限，将于 %1 重新计算。在此之前录音会被保留。</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>无法读取录音：%1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>没有麦克风，或无法开始录音：%1</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>聊天服务未响应（%1）。笔记保留了转写文字。</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>无法朗读回复（%1）。笔记已在无语音的情况下创建。</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>中继无法转写这段录音：“%1”。录音已保留：请在列表中重试。</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>中继无法转写这段录音。录音已保留：请在列表中重试。</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>聊天服务没有回答：“%1”</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>中继服务器繁忙，正在重试</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>位于 %1 的中继服务器繁忙（“%2”），正在重试：录音已保留，中继服务器空闲后会重新发送。</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>位于 %1 的中继服务器繁忙，正在重试：录音已保留，中继服务器空闲后会重新发送。</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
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
        <translation>评价此应用</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>以上所有功能均通过 Whisper 和 GPT API 实现，因此部分语音和文字信息会被 API 提供方看到。除此之外，你的记录只保存在本机。</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>播放声音</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>保存声音</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>将新笔记复制到剪贴板</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>确认后删除所有笔记</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>开始/停止录音</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>没有会话总线</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>桌面门户不支持全局快捷键</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>桌面门户没有创建快捷键会话</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>快捷键被拒绝</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>桌面门户没有绑定该快捷键</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>导入音频…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>音频和视频文件 (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>问答模式</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>1969 年的伍德斯托克音乐节是怎么回事？</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>同声传译</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>开启后，在所选的两种语言之间自动互译并朗读出来。</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>目标语言</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>洗手间在哪里？</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>播放语音示例</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印尼语</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>马来语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Scroll the languages</source>
        <translation>滚动语言列表</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>使用条款</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>致谢</translation>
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
        <translation>搜索 (Ctrl+F)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>删除所选笔记？</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>导入音频…</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>显示搜索框（Ctrl+F）</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ 已复制</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>复制笔记的文本</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>该开发者的更多应用</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1，然后 %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>标签 %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>按 + 或空格键录音</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>没有与“%1”匹配的笔记</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>没有带此标签的笔记</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>滚动笔记</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter 显示全文，空格键选择，Delete 删除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>显示全文</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>收起</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>语音转文字</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>借助先进的语音识别，轻松把语音笔记转成文字。</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>启用麦克风</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>表达润色</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>把你的口语变成优雅、语法正确的书面文字。</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>自动翻译</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>把你的话翻译成另一种语言并朗读出来。</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>开始使用</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>已完成 %1 段，共 %n 段</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>第 %1 段，共 %n 段</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>Recording of %1</source>
        <translation>%1 的录音</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>正在重新发送…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>%1, imported %2</source>
        <translation>%1，导入于 %2</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>正在重新发送… %1</translation>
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
        <translation>正在转写…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>受文件大小限制，每次最多录音 3 分钟</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>停止并转写（空格键）</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>录音（空格键）</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>隐藏录音时长限制提示</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录音</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>正在录音。按下即可停止并转写。</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>开始一段最长 3 分钟的录音，录音将成为一条笔记。</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>此中继服务器无法识别%1语音：请参阅中继服务器 README 中的“Transcription”以添加识别引擎。</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>需要聊天服务，而此中继不提供：请在&lt;a href=&quot;#chat-service&quot;&gt;聊天服务&lt;/a&gt;中设置。</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>没有会话总线</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>桌面门户不提供键盘</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>桌面门户没有创建远程桌面会话</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>未获得键盘权限</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>远程桌面会话已关闭</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>语音搜索</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>搜索笔记</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>关闭搜索并显示所有笔记</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>正在显示包含“%1”的笔记</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>显示全部笔记</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>批量复制</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>复制所选笔记 (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>批量删除</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>删除所选笔记 (Delete)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>伍德斯托克音乐节于 1969 年 8 月 15 日至 18 日在纽约州贝瑟尔的一座奶牛场举行，号称“三天的和平与音乐”，吸引了四十多万人，远超主办方的预期。
吉米·亨德里克斯、詹尼斯·乔普林、谁人乐队、桑塔纳等众多音乐人冒着大雨、泥泞和食物短缺演出，而人群始终大体保持平和。
它成为 20 世纪 60 年代反主流文化的象征：一代人对和平、社群与自由的向往，以及对越南战争的反对。</translation>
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
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>显示全部笔记</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>未使用该中继地址：%1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>显示 Talvio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio：正在录音</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio：正在处理</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>笔记已删除</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>已删除 %1 条笔记</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>恢复已删除的内容（Ctrl+Z）</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>今晚吃饭前，我得去买些菜，再把衣服送去干洗。</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>女声</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>男声</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>女声</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>关闭：男声</translation>
    </message>
</context>
</TS>
