<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>高階</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* 每段錄音請勿超過 3 分鐘。</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>話題標籤</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>我們選擇登月，正因為它艱難。</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#挑戰</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>表達潤色</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>我和約翰本來要去商店的，但是它現在關門了吧好像。</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>約翰和我原本打算去商店，但它現在已經關門了。</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>自動翻譯</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>目標語言</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>洗手間在哪裡？</translation>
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
        <translation>已開始錄音</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>已停止錄音</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>正在轉寫…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>新筆記：%1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>已刪除 1 則筆記。按 Ctrl+Z 復原。</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>已刪除 %1 則筆記。按 Ctrl+Z 復原。</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>無法匯入 %1：沒有暫存資料夾</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>無法存放錄音：%1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>正在解碼</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>無法轉寫 %1：%2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>已達每月 1000 次轉寫的上限。</translation>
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
            <numerusform>轉寫失敗（第 %1 段，共 %n 段）：%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>轉寫失敗：%1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>轉寫結果是空的。</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧英語</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸西班牙語</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵日語</translation>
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
        <translation>沒有可以儲存它的資料夾</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>無法刪除 %1</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>金鑰只能是一行</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>無法建立 %1 的資料夾</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>請輸入完整位址，以 http:// 或 https:// 開頭</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>聊天服務</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>潤飾、翻譯、口譯、問答和主題標籤都需要聊天服務。請填寫相容 OpenAI 的聊天位址：Ollama 的是 http://127.0.0.1:11434/v1/chat/completions，llama.cpp 伺服器的是 http://127.0.0.1:8080/v1/chat/completions。App 自行啟動的中繼伺服器會立即使用它；你自己執行的中繼伺服器則使用它自己的選項（見其 README 中的「Chat」）。</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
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
        <translation>選擇「GPT-4」時使用的模型（選填）</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>與上方相同</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>金鑰（已儲存：%1）</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>金鑰（選填）</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>輸入新金鑰即可取代</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>本機伺服器不需要</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>儲存金鑰</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>移除金鑰</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>測試</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>請先輸入金鑰。</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>金鑰未能儲存：%1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>金鑰未能移除：%1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>正在測試…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>聊天服務已回應，但回覆是空的。</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>聊天服務回應：「%1」</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>無法連線位於 %1 的中繼伺服器。</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>聊天服務沒有及時回應。</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>中繼伺服器回傳錯誤（%1）：%2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>中繼伺服器回傳錯誤（%1）。</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>無法讀取回應：%1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>中繼伺服器忙碌中，請稍後再試。</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>清除所有訊息？</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>這將永久刪除所有訊息。確定要繼續嗎？</translation>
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
        <translation>麥克風</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>關閉視窗後在系統匣中繼續執行</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>此桌面沒有系統匣：關閉視窗即結束。</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>將新筆記輸入到使用中的視窗</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>匯出筆記…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>匯出筆記</translation>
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
        <translation>純文字 (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>已匯出至 %1。按一下開啟所在資料夾。</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>麥克風：%1</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>System default</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>「開始/停止錄音」已註冊為全域快捷鍵；可在系統設定中變更其按鍵。</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>「開始/停止錄音」已註冊為全域快捷鍵：%1。可在系統設定中變更。</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>要在任何地方開始和停止錄音，請在桌面的鍵盤設定中將指令 &quot;talvio toggle&quot; 綁定到一個按鍵（GNOME：設定 &gt; 鍵盤 &gt; 自訂快捷鍵；KDE：系統設定 &gt; 快捷鍵 &gt; 新增指令）。</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>透過快捷鍵或系統匣錄製的筆記會輸入到你正在工作的位置。</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>此桌面不支援：新筆記只會被複製。</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>沒有可匯出的筆記。</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>%1 沒有回應，也找不到可在該處啟動的 talvio-relay</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>無法啟動 %1：%2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>無法在 %1 啟動中繼伺服器：%2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>它沒有及時回應</translation>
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
        <translation>展開或收合內容</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>我和朋友本來要去看電影來著，但是票都賣光了吧好像。</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>我和朋友原本打算去看電影，但票已經全部售罄。</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>無法連線中繼伺服器</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>中繼伺服器未及時回應</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>中繼伺服器拒絕了錄音</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>無法讀取中繼伺服器的回應</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>未辨識到語音</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>已達每月上限</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>無法讀取錄音</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>無法開始錄音</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>聊天服務未回應</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>無法朗讀回覆</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>無法連線位於 %1 的中繼伺服器。請確認它正在執行且網路正常；錄音已保留，中繼伺服器恢復回應後會重新傳送。</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>位於 %1 的中繼伺服器未及時回應。錄音已保留，中繼伺服器恢復回應後會重新傳送。</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>無法讀取中繼伺服器的回應。錄音已保留：可在列表中重試。</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>錄音中未辨識到語音。錄音已保留：可在列表中重試或捨棄。</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>已達每月 1000 次轉寫的上限，將於 %1 重新計算。在此之前錄音會被保留。</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>無法讀取錄音：%1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>沒有麥克風，或無法開始錄音：%1</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>聊天服務未回應（%1）。筆記保留了轉寫文字。</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>無法朗讀回覆（%1）。筆記已在無語音的情況下建立。</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>中繼伺服器無法轉寫錄音：「%1」。錄音已保留：請在列表中重試。</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>中繼伺服器無法轉寫錄音。錄音已保留：請在列表中重試。</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>聊天服務沒有回應：「%1」</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>中繼伺服器忙碌中，正在重試</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>位於 %1 的中繼伺服器忙碌中（「%2」），正在重試：錄音已保留，中繼伺服器有空檔後會重新傳送。</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>位於 %1 的中繼伺服器忙碌中，正在重試：錄音已保留，中繼伺服器有空檔後會重新傳送。</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>反饋</translation>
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
        <translation>為此 App 評分</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>以上所有功能均透過 Whisper 和 GPT API 實現，因此部分語音和文字資訊會被 API 提供方看到。除此之外，你的記錄只儲存在本機。</translation>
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
        <translation>語言</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>播放聲音</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>儲存聲音</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>將新筆記複製到剪貼簿</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>確認後刪除所有筆記</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>開始/停止錄音</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>沒有工作階段匯流排</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>桌面入口不支援全域快捷鍵</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>桌面入口沒有建立快捷鍵工作階段</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>快捷鍵遭到拒絕</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>桌面入口沒有綁定該快捷鍵</translation>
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
        <translation>匯入音訊…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>音訊與視訊檔案 (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>關閉</translation>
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
        <translation>問答模式</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>1969 年的伍德斯托克音樂節是怎麼回事？</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>同聲傳譯</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>開啟後，在所選的兩種語言之間自動互譯並朗讀出來。</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>目標語言</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>洗手間在哪裡？</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>播放語音範例</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>義大利語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙語</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄語</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印尼語</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其語</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰語</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>馬來語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷蘭語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波蘭語</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麥語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬蘭語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南語</translation>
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
        <translation>捲動語言清單</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>隱私政策</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>使用條款</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>致謝</translation>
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
        <translation>搜尋 (Ctrl+F)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>刪除所選筆記？</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>匯入音訊…</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>筆記</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>顯示搜尋欄位（Ctrl+F）</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ 已複製</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>複製筆記的文字</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>這位開發者的更多 App</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1，接著 %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>標籤 %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>按 + 或空白鍵錄音</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>沒有與「%1」相符的筆記</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>沒有帶此標籤的筆記</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>捲動筆記</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter 顯示全文，空白鍵選取，Delete 刪除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>顯示全文</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>收合</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>語音轉文字</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>藉助先進的語音識別，輕鬆把語音筆記轉成文字。</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>啟用麥克風</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>表達潤色</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>把你的口語變成優雅、語法正確的書面文字。</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>自動翻譯</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>把你的話翻譯成另一種語言並朗讀出來。</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>開始使用</translation>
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
        <translation>%1 的錄音</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>正在重新傳送…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>%1, imported %2</source>
        <translation>%1，匯入於 %2</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>正在重新傳送… %1</translation>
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
        <translation>正在轉寫…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>受檔案大小限制，每次最多錄音 3 分鐘</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>停止並轉寫（空白鍵）</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>錄音（空白鍵）</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>隱藏錄音時間上限提示</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止錄音</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄音</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>錄音中。按下即可停止並轉寫。</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>開始一段最長 3 分鐘的錄音，錄音會成為一則筆記。</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>此中繼伺服器無法辨識%1語音：請參閱中繼伺服器 README 中的「Transcription」以新增辨識引擎。</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>需要聊天服務，但此中繼伺服器未提供：請在&lt;a href=&quot;#chat-service&quot;&gt;聊天服務&lt;/a&gt;中設定。</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>沒有工作階段匯流排</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>桌面入口不提供鍵盤</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>桌面入口沒有建立遠端桌面工作階段</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>未取得鍵盤權限</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>遠端桌面工作階段已關閉</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>語音搜尋</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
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
        <translation>搜尋筆記</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>關閉搜尋並顯示所有筆記</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>正在顯示包含「%1」的筆記</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>顯示全部筆記</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>批次複製</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>複製所選筆記 (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>批次刪除</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>刪除所選筆記 (Delete)</translation>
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
        <translation>伍德斯托克音樂節於 1969 年 8 月 15 日至 18 日在紐約州貝瑟爾的一座奶牛場舉行，號稱“三天的和平與音樂”，吸引了四十多萬人，遠超主辦方的預期。
吉米·亨德里克斯、詹尼斯·喬普林、誰人樂隊、桑塔納等眾多音樂人冒著大雨、泥濘和食物短缺演出，而人群始終大體保持平和。
它成為 20 世紀 60 年代反主流文化的象徵：一代人對和平、社群與自由的嚮往，以及對越南戰爭的反對。</translation>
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
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>顯示全部筆記</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>未使用該中繼伺服器位址：%1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>錄音</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>顯示 Talvio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio：錄音中</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio：處理中</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>筆記已刪除</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>已刪除 %1 則筆記</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>復原已刪除的內容（Ctrl+Z）</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>今晚吃飯前，我得去買些菜，再把衣服送去幹洗。</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>女聲</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>男聲</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>女聲</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>關閉：男聲</translation>
    </message>
</context>
</TS>
