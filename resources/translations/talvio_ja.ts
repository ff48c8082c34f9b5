<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* 1回の録音は3分以内にしてください。</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>ハッシュタグ</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>我々が月へ行くことを選ぶのは、それが困難だからだ。</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#挑戦</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>表現の推敲</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>僕とジョンは店に行くつもりだったけど、もう閉まってるっぽい。</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>ジョンと私は店に行く予定でしたが、すでに閉店しています。</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>自動翻訳</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>翻訳先の言語</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>トイレはどこですか？</translation>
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
        <translation>録音を開始しました</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>録音を停止しました</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>文字起こし中…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>新しいメモ: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>メモを1件削除しました。Ctrl+Z で元に戻せます。</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>メモを%1件削除しました。Ctrl+Z で元に戻せます。</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>%1 を読み込めません: 一時フォルダーがありません</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>録音を保存できません: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>デコード中</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>%1 を文字起こしできません: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>月間上限の 1000 回の文字起こしに達しました。</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>%n 個中 %1 個目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>文字起こしに失敗しました（%n 個中 %1 個目）: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>文字起こしに失敗しました: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>文字起こしの結果が空です。</translation>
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
        <translation>🇪🇸スペイン語</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵日本語</translation>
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
        <translation>保存するフォルダーがありません</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>%1 を削除できませんでした</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>キーは 1 行で入力してください</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>%1 のフォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>http:// または https:// から始まる完全なアドレスを入力してください</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>チャットサービス</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>文章の推敲、翻訳、通訳、回答、ハッシュタグにはチャットサービスが必要です。OpenAI 互換のチャットアドレスを入力してください。Ollama は http://127.0.0.1:11434/v1/chat/completions、llama.cpp のサーバーは http://127.0.0.1:8080/v1/chat/completions です。アプリが自分で起動するリレーはすぐにこれを使います。自分で動かすリレーは独自のオプションを使います（README の「Chat」を参照）。</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>例: llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>「GPT-4」を選んだときのモデル（任意）</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>上と同じ</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>キー（保存済み: %1）</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>キー（任意）</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>新しいキーを入力すると置き換わります</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>ローカルサーバーでは不要です</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>キーを保存</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>キーを削除</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>先にキーを入力してください。</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>キーを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>キーを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>テスト中…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>チャットサービスが応答しましたが、返答は空でした。</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>チャットサービスの返答:「%1」</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>%1 のリレーに接続できませんでした。</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>チャットサービスが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>リレーがエラーを返しました（%1）: %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>リレーがエラーを返しました（%1）。</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>返答を読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>中継サーバーが混み合っています。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>すべてのメッセージを消去しますか？</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>すべてのメッセージが完全に削除されます。続けてもよろしいですか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>ウィンドウを閉じてもトレイで動作を続ける</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>このデスクトップにはトレイがありません。ウィンドウを閉じると終了します。</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>新しいメモをアクティブなウィンドウに入力する</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>メモを書き出す…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>メモを書き出す</translation>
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
        <translation>プレーンテキスト (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>%1 に書き出しました。クリックするとフォルダーを開きます。</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>マイク: %1</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>「録音の開始/停止」がグローバルショートカットとして登録されています。キーはシステム設定で変更できます。</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>「録音の開始/停止」がグローバルショートカットとして登録されています: %1。システム設定で変更できます。</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>どこからでも録音を開始・停止するには、デスクトップのキーボード設定でコマンド &quot;talvio toggle&quot; をキーに割り当ててください（GNOME: 設定 &gt; キーボード &gt; カスタムショートカット、KDE: システム設定 &gt; ショートカット &gt; コマンドを追加）。</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>ショートカットやトレイから録音したメモは、作業中の場所に入力されます。</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>このデスクトップでは使えません。新しいメモはコピーのみされます。</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>書き出すメモがありません。</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 を書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>%1 で応答がなく、そこで起動する talvio-relay も見つかりません</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>%1 を起動できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>%1 でリレーを起動できませんでした: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>停止しました</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>表示量を増減します</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>僕と友達は映画に行くつもりだったけど、全部売り切れてたっぽい。</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>友人と私は映画を観に行く予定でしたが、チケットはすべて売り切れていました。</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>中継サーバーに接続できません</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>中継サーバーが時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>中継サーバーが録音を拒否しました</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>中継サーバーの応答を読み取れません</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>音声が認識されませんでした</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>月間の上限に達しました</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>録音を読み取れません</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>録音を開始できません</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>チャットサービスが応答しませんでした</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>返答を読み上げられませんでした</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>%1 の中継サーバーに接続できません。起動しているか、ネットワークがつながっているか確認してください。録音は保存され、中継サーバーが応答したら再送されます。</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>%1 の中継サーバーが時間内に応答しませんでした。録音は保存され、中継サーバーが応答したら再送されます。</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>中継サーバーの応答を読み取れませんでした。録音は保存されています。リストから再試行してください。</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>録音から音声が認識されませんでした。録音は保存されています。リストから再試行または破棄してください。</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>月 1000 回の文字起こしの上限に達しました。%1 にリセットされます。それまで録音は保存されます。</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>録音を読み取れません: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>マイクがないか、録音を開始できません: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>チャットサービスが応答しませんでした（%1）。メモには文字起こしが残ります。</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>返答を読み上げられませんでした（%1）。メモは音声なしで作成されました。</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>リレーは録音を文字起こしできませんでした:「%1」。録音は保存されています。一覧から再試行してください。</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>リレーは録音を文字起こしできませんでした。録音は保存されています。一覧から再試行してください。</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>チャットサービスが応答しませんでした:「%1」</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>中継サーバーが混み合っています。再試行中</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>%1 の中継サーバーが混み合っています（「%2」）。再試行中: 録音は保存され、中継サーバーに空きができたら再送されます。</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>%1 の中継サーバーが混み合っています。再試行中: 録音は保存され、中継サーバーに空きができたら再送されます。</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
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
        <translation>このアプリを評価</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>上記の機能はすべて Whisper と GPT の API を使って実現しているため、音声とテキストの一部は API の提供者から見えます。それ以外の記録は端末内にのみ保存されます。</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>音声を再生</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>音声を保存</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>新しいメモをクリップボードにコピー</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>確認のうえ、すべてのメモを削除します</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>録音の開始/停止</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>セッションバスがありません</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>デスクトップポータルにグローバルショートカットがありません</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>デスクトップポータルがショートカットのセッションを作成しませんでした</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>ショートカットが拒否されました</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>デスクトップポータルがショートカットを割り当てませんでした</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>音声を読み込む…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>音声・動画ファイル (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>Q&amp;A モード</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>1969年のウッドストック・フェスティバルとはどんなものだったの？</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>同時通訳</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>オンにすると、選んだ2つの言語の間で自動的に翻訳して読み上げます。</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>翻訳先の言語</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>トイレはどこですか？</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>音声サンプルを再生</translation>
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
        <translation>中国語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>ヒンディー語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>インドネシア語</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>タイ語</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>マレー語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>デンマーク語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>フィンランド語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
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
        <translation>言語一覧をスクロール</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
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
        <translation>検索 (Ctrl+F)</translation>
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
        <translation>選択したメモを削除しますか？</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>音声を読み込む…</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>検索欄を表示します (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ コピーしました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>メモのテキストをコピーします</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>この開発者の他のアプリ</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1、続いて %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>タグ %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>+ または Space キーで録音</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>「%1」に一致するメモはありません</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>このタグのメモはありません</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>メモをスクロール</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter で全文を表示、Space で選択、Delete で削除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>全文を表示</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>表示を減らす</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>音声をテキストに</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>高度な音声認識で、ボイスメモを簡単に文字に起こせます。</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>マイクを有効にする</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>表現の推敲</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>話し言葉を、文法的に正しく洗練された文章に変えます。</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>自動翻訳</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>話した内容を別の言語に翻訳して読み上げます。</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>はじめる</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>%n 個中 %1 個完了</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>%n 個中 %1 個目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>Recording of %1</source>
        <translation>%1 の録音</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>再送信中…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>%1, imported %2</source>
        <translation>%1（%2 に読み込み）</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>再送信中… %1</translation>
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
        <translation>文字起こし中…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>ファイルサイズのため、録音は3分までです</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>停止して文字起こし (Space)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>録音 (Space)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>録音時間の上限のヒントを隠す</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>録音を停止</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>録音中。押すと停止して文字起こしします。</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>最長3分の録音を開始します。録音はメモになります。</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>この中継サーバーは%1の音声を認識できません。中継サーバーの README の「Transcription」を参照してエンジンを追加してください。</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>このリレーはチャットサービスを提供していないため、設定が必要です: &lt;a href=&quot;#chat-service&quot;&gt;チャットサービス&lt;/a&gt;で設定してください。</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>セッションバスがありません</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>デスクトップポータルにキーボード機能がありません</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>デスクトップポータルがリモートデスクトップのセッションを作成しませんでした</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>キーボードの使用が許可されませんでした</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>リモートデスクトップのセッションが閉じられました</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>音声で検索</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>メモを検索</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>検索を閉じてすべてのメモを表示します</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>「%1」を含むメモを表示中</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>すべてのメモを表示</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>まとめてコピー</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>選択したメモをコピー (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>まとめて削除</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>選択したメモを削除 (Delete)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>ウッドストック・フェスティバルは、1969年8月15日から18日まで、ニューヨーク州ベセルの酪農場で開かれた音楽祭です。「3日間の平和と音楽」をうたい、主催者の予想をはるかに超える40万人以上が集まりました。
ジミ・ヘンドリックス、ジャニス・ジョプリン、ザ・フー、サンタナなど多くのアーティストが雨やぬかるみ、食料不足の中で演奏しましたが、観客はおおむね平和を保ちました。
この音楽祭は1960年代のカウンターカルチャーの象徴となりました。平和と共同体と自由を願い、ベトナム戦争に反対した世代の思いを表しています。</translation>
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
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>すべてのメモを表示</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>リレーのアドレスは使われませんでした: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Talvio を表示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: 録音中</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: 処理中</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>メモを削除しました</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>%1 件のメモを削除しました</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>削除したものを元に戻します (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>今夜の夕食前に、食料品を買って、クリーニングを出しに行かなきゃ。</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>女性の声</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>男性の声</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>女性の声</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>オフ: 男性の声</translation>
    </message>
</context>
</TS>
