<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* 각 녹음은 3분을 넘지 않아야 합니다.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>해시태그</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>우리는 달에 가기로 했습니다. 그것이 어렵기 때문입니다.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#도전</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>표현 다듬기</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>나랑 민수가 가게 갈라 했는데, 지금 닫았대.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>민수와 저는 가게에 가려고 했지만, 지금은 문을 닫았습니다.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>자동 번역</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>대상 언어</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>화장실이 어디예요?</translation>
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
        <translation>녹음을 시작했습니다</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>녹음을 중지했습니다</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>받아쓰는 중…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>새 메모: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>메모 1개를 삭제했습니다. Ctrl+Z로 실행 취소할 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>메모 %1개를 삭제했습니다. Ctrl+Z로 실행 취소할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>%1을(를) 가져올 수 없습니다: 임시 폴더가 없습니다</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>녹음을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>디코딩 중</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>%1을(를) 받아쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>월 1000회 받아쓰기 한도에 도달했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>%n개 중 %1번째</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>받아쓰기 실패(%n개 중 %1번째): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>받아쓰기 실패: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>받아쓰기 결과가 비어 있습니다.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧영어</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸스페인어</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵일본어</translation>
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
        <translation>보관할 폴더가 없습니다</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>%1을(를) 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>키는 한 줄이어야 합니다</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>%1의 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>http:// 또는 https://로 시작하는 전체 주소를 입력하세요</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>채팅 서비스</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>다듬기, 번역, 통역, 답변, 해시태그에는 채팅 서비스가 필요합니다. OpenAI 호환 채팅 주소를 입력하세요. Ollama는 http://127.0.0.1:11434/v1/chat/completions, llama.cpp 서버는 http://127.0.0.1:8080/v1/chat/completions입니다. 앱이 직접 시작한 릴레이는 바로 이 주소를 사용하고, 직접 실행하는 릴레이는 자체 옵션을 사용합니다(README의 &quot;Chat&quot; 참고).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>예: llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>&quot;GPT-4&quot; 선택 시 모델(선택 사항)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>위와 동일</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>키(저장됨: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>키(선택 사항)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>바꾸려면 새 키를 입력하세요</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>로컬 서버에는 필요 없음</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>키 저장</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>키 삭제</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>먼저 키를 입력하세요.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>키를 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>키를 삭제하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>테스트 중…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>채팅 서비스가 응답했지만 내용이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>채팅 서비스 응답: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>%1의 릴레이에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>채팅 서비스가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>릴레이가 오류로 응답했습니다(%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>릴레이가 오류로 응답했습니다(%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>응답을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>릴레이가 사용 중입니다. 잠시 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>모든 메시지를 지울까요?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>모든 메시지가 영구적으로 삭제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>데스크톱</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>창을 닫아도 트레이에서 계속 실행</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>이 데스크톱에는 트레이가 없습니다: 창을 닫으면 종료됩니다.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>새 메모를 활성 창에 입력</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>메모 내보내기…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>메모 내보내기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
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
        <translation>일반 텍스트 (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>%1(으)로 내보냈습니다. 클릭하면 폴더를 엽니다.</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>마이크: %1</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>&quot;녹음 시작/중지&quot;가 전역 단축키로 등록되었습니다. 키는 시스템 설정에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>&quot;녹음 시작/중지&quot;가 전역 단축키로 등록되었습니다: %1. 시스템 설정에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>어디서든 녹음을 시작하고 멈추려면 데스크톱의 키보드 설정에서 &quot;talvio toggle&quot; 명령을 키에 지정하세요(GNOME: 설정 &gt; 키보드 &gt; 사용자 지정 단축키, KDE: 시스템 설정 &gt; 단축키 &gt; 명령 추가).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>단축키나 트레이에서 녹음한 메모는 작업하던 곳에 입력됩니다.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>이 데스크톱에서는 사용할 수 없습니다: 새 메모는 복사만 됩니다.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>내보낼 메모가 없습니다.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>%1에서 응답이 없고, 그곳에서 시작할 talvio-relay를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>%1을(를) 시작할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>%1에서 릴레이를 시작할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>제시간에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>중지되었습니다</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>더 많이 또는 적게 표시합니다</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>나랑 친구랑 영화 보러 갈라 했는데, 다 매진됐었어.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>친구와 저는 영화를 보러 가려고 했지만, 표가 모두 매진되었습니다.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>릴레이에 연결할 수 없음</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>릴레이가 제시간에 응답하지 않음</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>릴레이가 녹음을 거부함</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>릴레이의 응답을 읽을 수 없음</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>인식된 음성이 없음</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>월 한도 도달</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>녹음을 읽을 수 없음</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>녹음을 시작할 수 없음</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>채팅 서비스가 응답하지 않음</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>응답을 음성으로 읽을 수 없음</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>%1의 릴레이에 연결할 수 없습니다. 릴레이가 실행 중인지, 네트워크가 연결되어 있는지 확인하세요. 녹음은 보관되며 릴레이가 응답하면 다시 전송됩니다.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>%1의 릴레이가 제시간에 응답하지 않았습니다. 녹음은 보관되며 릴레이가 응답하면 다시 전송됩니다.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>릴레이가 녹음을 받아쓰지 못했습니다: &quot;%1&quot;. 녹음은 보관됩니다: 목록에서 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>릴레이가 녹음을 받아쓰지 못했습니다. 녹음은 보관됩니다: 목록에서 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>릴레이의 응답을 읽을 수 없습니다. 녹음은 보관됩니다: 목록에서 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>녹음에서 음성을 인식하지 못했습니다. 녹음은 보관됩니다: 목록에서 다시 시도하거나 삭제하세요.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>월 1000회 받아쓰기 한도에 도달했습니다. %1에 다시 시작됩니다. 그때까지 녹음은 보관됩니다.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>녹음을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>마이크가 없거나 녹음을 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>채팅 서비스가 응답하지 않았습니다: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>채팅 서비스가 응답하지 않았습니다(%1). 메모에는 받아쓴 내용이 남아 있습니다.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>응답을 음성으로 읽을 수 없습니다(%1). 메모는 음성 없이 만들어졌습니다.</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>릴레이가 사용 중이어서 다시 시도하는 중</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>%1의 릴레이가 사용 중이어서(&quot;%2&quot;) 다시 시도하는 중입니다. 녹음은 보관되며 릴레이에 여유가 생기면 다시 전송됩니다.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>%1의 릴레이가 사용 중이어서 다시 시도하는 중입니다. 녹음은 보관되며 릴레이에 여유가 생기면 다시 전송됩니다.</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>의견 보내기</translation>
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
        <translation>앱 평가하기</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>위의 모든 기능에 Whisper 및 GPT API를 사용하므로 일부 음성과 텍스트 정보가 API 제공업체에 보일 수 있습니다. 그 외에 기록은 기기에만 저장됩니다.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>소리 재생</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>소리 보관</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>새 메모를 클립보드에 복사</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>확인 후 모든 메모를 삭제합니다</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>녹음 시작/중지</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>세션 버스가 없음</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>데스크톱 포털에 전역 단축키 기능이 없음</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>데스크톱 포털이 단축키 세션을 만들지 않음</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>단축키가 거부됨</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>데스크톱 포털이 단축키를 지정하지 않음</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>오디오 가져오기…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>오디오 및 동영상 파일 (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>질문 모드</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>1969년 우드스탁 음악 축제는 어떤 행사였나요?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>동시통역</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>켜면 선택한 언어 사이에서 자동으로 번역하고 소리 내어 읽어 줍니다.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>대상 언어</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>화장실이 어디예요?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>음성 샘플 재생</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>아랍어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>힌디어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>인도네시아어</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>튀르키예어</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>태국어</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>말레이어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>스웨덴어</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>덴마크어</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>핀란드어</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>베트남어</translation>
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
        <translation>언어 목록 스크롤</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>이용약관</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>크레딧</translation>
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
        <translation>검색 (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>오디오 가져오기…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>선택한 메모를 삭제할까요?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>검색창을 표시합니다(Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ 복사됨</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>메모의 텍스트를 복사합니다</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>이 개발자의 다른 앱</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1, 그다음 %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>태그 %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>+ 또는 Space를 눌러 녹음</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>&quot;%1&quot;과(와) 일치하는 메모가 없습니다</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>이 태그가 있는 메모가 없습니다</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>메모 스크롤</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter는 전체 텍스트 표시, Space는 선택, Delete는 삭제</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>전체 텍스트 보기</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>간단히 보기</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>음성을 텍스트로</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>고급 음성 인식으로 음성 메모를 쉽게 받아쓰세요.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>마이크 켜기</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>표현 다듬기</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>말한 내용을 세련되고 문법에 맞는 글로 바꿔 드립니다.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>다음</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>자동 번역</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>말한 내용을 다른 언어로 번역해 소리 내어 읽어 줍니다.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>시작하기</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>%n개 중 %1개 완료</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>%n개 중 %1번째</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, %2에 가져옴</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>%1 녹음</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>다시 보내는 중… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>다시 보내는 중…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>받아쓰는 중…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>파일 크기 때문에 녹음은 3분으로 제한됩니다</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>중지하고 받아쓰기 (Space)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>녹음 (Space)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>녹음 시간 제한 팁 숨기기</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>녹음 중지</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>녹음 중입니다. 누르면 중지하고 받아씁니다.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>최대 3분 길이의 녹음을 시작합니다. 녹음은 메모가 됩니다.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>이 릴레이는 %1 음성을 인식하지 못합니다: 엔진을 추가하려면 릴레이 README의 &quot;Transcription&quot;을 참고하세요.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>이 릴레이가 제공하지 않는 채팅 서비스가 필요합니다: &lt;a href=&quot;#chat-service&quot;&gt;채팅 서비스&lt;/a&gt;에서 설정하세요.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>세션 버스가 없음</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>데스크톱 포털이 키보드를 제공하지 않음</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>데스크톱 포털이 원격 데스크톱 세션을 만들지 않음</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>키보드 사용이 허용되지 않음</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>원격 데스크톱 세션이 닫힘</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>음성으로 검색</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>메모 검색</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>검색을 닫고 모든 메모를 표시합니다</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>&quot;%1&quot; 메모 표시 중</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>모든 메모 보기</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>일괄 복사</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>선택한 메모 복사 (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>일괄 삭제</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>선택한 메모 삭제 (Delete)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>우드스탁은 1969년 8월 15일부터 18일까지 뉴욕주 베델의 한 낙농장에서 열린 음악 축제입니다. &quot;평화와 음악의 3일&quot;을 내세운 이 축제에는 주최 측의 예상을 훨씬 넘는 40만 명 이상이 모였습니다.
지미 헨드릭스, 재니스 조플린, 더 후, 산타나를 비롯한 많은 음악가가 비와 진흙, 식량 부족 속에서도 공연했고, 관객은 대체로 평화를 지켰습니다.
우드스탁은 1960년대 반문화의 상징이 되었습니다. 평화와 공동체, 자유를 향한 한 세대의 희망과 베트남 전쟁에 대한 반대를 상징합니다.</translation>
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
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>모든 메모 보기</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>릴레이 주소를 사용하지 않았습니다: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Talvio 보기</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: 녹음 중</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: 처리 중</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>메모 삭제됨</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>메모 %1개 삭제됨</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>삭제한 항목을 되돌립니다(Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>오늘 저녁 식사 전에 장을 보고 세탁소에 옷을 맡겨야 해요.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>여성 목소리</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>남성 목소리</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>여성 목소리</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>끄면: 남성 목소리</translation>
    </message>
</context>
</TS>
