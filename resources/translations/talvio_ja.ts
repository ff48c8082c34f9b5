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
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>この開発者の他のアプリ</translation>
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
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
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
        <translation>%1（%2）</translation>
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
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>この中継サーバーは%1の音声を認識できません。中継サーバーの README の「Transcription」を参照してエンジンを追加してください。</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: see &quot;Chat&quot; in the relay&apos;s README to configure one.</source>
        <translation>チャットサービスが必要ですが、この中継サーバーにはありません。中継サーバーの README の「Chat」を参照して設定してください。</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en2esman</source>
        <comment>sound name</comment>
        <translation type="unfinished"></translation>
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
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>すべてのメモを表示</translation>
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
</context>
<context>
    <name>failures</name>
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
        <source>The relay could not transcribe the recording.</source>
        <translation>中継サーバーは録音を文字に起こせませんでした。</translation>
    </message>
    <message>
        <source> The recording is kept: retry it from the list.</source>
        <translation> 録音は保存されています。リストから再試行してください。</translation>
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
        <source>The chat service did not answer:</source>
        <translation>チャットサービスが応答しませんでした:</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>チャットサービスが応答しませんでした（%1）。メモには文字起こしが残ります。</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>返答を読み上げられませんでした（%1）。メモは音声なしで作成されました。</translation>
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
        <source>Notes exported.</source>
        <translation>メモを書き出しました。</translation>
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
        <translation>どこからでも録音を開始・停止するには、デスクトップのキーボード設定でコマンド "talvio toggle" をキーに割り当ててください（GNOME: 設定 &gt; キーボード &gt; カスタムショートカット、KDE: システム設定 &gt; ショートカット &gt; コマンドを追加）。</translation>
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
</context>
</TS>
