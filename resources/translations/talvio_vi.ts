<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>Nâng cao</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* Mỗi bản ghi không nên dài quá 3 phút.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>Chúng ta chọn lên Mặt Trăng vì điều đó khó khăn.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#ThửThách</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>Trau chuốt câu chữ</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>Tui với Nam tính đi ra tiệm, mà giờ nó đóng cửa rồi á.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>Nam và tôi định đi đến cửa hàng, nhưng bây giờ cửa hàng đã đóng cửa.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>Tự động dịch</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Ngôn ngữ đích</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Nhà vệ sinh ở đâu?</translation>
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
        <translation>Đã bắt đầu ghi âm</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Đã dừng ghi âm</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Đang chép lời…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>Ghi chú mới: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>Đã xóa 1 ghi chú. Hoàn tác bằng Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>Đã xóa %1 ghi chú. Hoàn tác bằng Ctrl+Z.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>Không thể nhập %1: không có thư mục tạm</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>Không thể lưu bản ghi: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Đang giải mã</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>Không thể chép lời %1: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>Đã đạt giới hạn 1000 lượt chép lời mỗi tháng.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>phần %1/%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>Chép lời thất bại (phần %1/%n): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>Chép lời thất bại: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>Bản chép lời trống.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧Tiếng Anh</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸Tiếng Tây Ban Nha</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵Tiếng Nhật</translation>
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
        <translation>Không có thư mục để lưu</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Không thể xóa %1</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>Khóa chỉ là một dòng</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>Không thể tạo thư mục của %1</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>Nhập địa chỉ đầy đủ, bắt đầu bằng http:// hoặc https://</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>Dịch vụ chat</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>Trau chuốt, dịch, phiên dịch, trả lời và hashtag cần một dịch vụ chat. Hãy nhập địa chỉ chat tương thích OpenAI: của Ollama là http://127.0.0.1:11434/v1/chat/completions, của máy chủ llama.cpp là http://127.0.0.1:8080/v1/chat/completions. Relay do ứng dụng tự khởi động sẽ dùng ngay; relay bạn tự chạy sẽ dùng tùy chọn riêng của nó (&quot;Chat&quot; trong README của nó).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>ví dụ llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>Mô hình khi chọn &quot;GPT-4&quot; (không bắt buộc)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>giống như trên</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>Khóa (đã lưu: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>Khóa (không bắt buộc)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>nhập khóa mới để thay thế</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>không cần cho máy chủ cục bộ</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>Lưu khóa</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Xóa khóa</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Kiểm tra</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>Hãy nhập khóa trước.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>Chưa lưu được khóa: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>Chưa xóa được khóa: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Đang kiểm tra…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>Dịch vụ chat đã trả lời, nhưng câu trả lời trống.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>Dịch vụ chat trả lời: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>Không thể kết nối relay tại %1.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>Dịch vụ chat không trả lời kịp.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>Relay trả về lỗi (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>Relay trả về lỗi (%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Không đọc được câu trả lời: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>Relay đang bận; hãy thử lại sau giây lát.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>Xóa tất cả tin nhắn?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>Thao tác này sẽ xóa vĩnh viễn tất cả tin nhắn. Bạn có chắc muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Xóa tất cả</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrô</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Tiếp tục chạy trong khay hệ thống khi đóng cửa sổ</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>Màn hình này không có khay hệ thống: đóng cửa sổ sẽ thoát ứng dụng.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>Gõ ghi chú mới vào cửa sổ đang dùng</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>Xuất ghi chú…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>Xuất ghi chú</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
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
        <translation>Văn bản thuần (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>Đã xuất ra %1. Nhấn để mở thư mục.</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>Micrô: %1</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>System default</source>
        <translation>Mặc định hệ thống</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>&quot;Bắt đầu/dừng ghi âm&quot; đã được đăng ký làm phím tắt toàn cục; bạn có thể đổi phím trong cài đặt hệ thống.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>&quot;Bắt đầu/dừng ghi âm&quot; đã được đăng ký làm phím tắt toàn cục: %1. Bạn có thể đổi trong cài đặt hệ thống.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>Để bắt đầu và dừng ghi âm từ bất cứ đâu, hãy gán lệnh &quot;talvio toggle&quot; cho một phím trong cài đặt bàn phím của màn hình (GNOME: Cài đặt &gt; Bàn phím &gt; Phím tắt tùy chỉnh; KDE: Thiết lập hệ thống &gt; Phím tắt &gt; Thêm lệnh).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>Ghi chú ghi từ phím tắt hoặc khay hệ thống sẽ được gõ vào nơi bạn đang làm việc.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>Không khả dụng trên màn hình này: ghi chú mới chỉ được sao chép.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>Không có ghi chú nào để xuất.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Không thể ghi %1: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>Không có gì trả lời tại %1 và không tìm thấy talvio-relay để khởi động ở đó</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Không thể khởi động %1: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>Không thể khởi động relay tại %1: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>nó không trả lời kịp</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>nó đã dừng</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>Hiện nhiều hơn hoặc ít hơn</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>Tui với bạn tui tính đi coi phim, mà vé hết sạch trơn rồi.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>Bạn tôi và tôi định đi xem phim, nhưng vé đã bán hết.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>Không thể kết nối relay</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>Relay không trả lời kịp</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>Relay từ chối bản ghi</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>Không đọc được câu trả lời của relay</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>Không nhận ra giọng nói</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>Đã đạt giới hạn tháng</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>Không đọc được bản ghi</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>Không thể bắt đầu ghi âm</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>Dịch vụ chat không trả lời</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>Không thể đọc to câu trả lời</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>Không thể kết nối relay tại %1. Hãy kiểm tra relay đang chạy và mạng đang hoạt động; bản ghi được giữ lại và gửi lại khi relay trả lời.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>Relay tại %1 không trả lời kịp. Bản ghi được giữ lại và gửi lại khi relay trả lời.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>Relay không thể chép lời bản ghi: &quot;%1&quot;. Bản ghi được giữ lại: hãy thử lại từ danh sách.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>Relay không thể chép lời bản ghi. Bản ghi được giữ lại: hãy thử lại từ danh sách.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>Không đọc được câu trả lời của relay. Bản ghi được giữ lại: hãy thử lại từ danh sách.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>Không nhận ra giọng nói trong bản ghi. Bản ghi được giữ lại: hãy thử lại hoặc bỏ nó từ danh sách.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>Đã đạt giới hạn 1000 lượt chép lời mỗi tháng; giới hạn bắt đầu lại vào %1. Bản ghi được giữ đến lúc đó.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>Không đọc được bản ghi: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>Không có micrô, hoặc không thể bắt đầu ghi âm: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>Dịch vụ chat không trả lời: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>Dịch vụ chat không trả lời (%1). Ghi chú vẫn giữ bản chép lời.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>Không thể đọc to câu trả lời (%1). Ghi chú được tạo không có giọng đọc.</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>Relay đang bận, đang thử lại</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Relay tại %1 đang bận (&quot;%2&quot;), đang thử lại: bản ghi được giữ lại và gửi lại khi relay còn chỗ.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>Relay tại %1 đang bận, đang thử lại: bản ghi được giữ lại và gửi lại khi relay còn chỗ.</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>Góp ý</translation>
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
        <translation>Đánh giá ứng dụng</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>Chúng tôi dùng API Whisper và GPT cho mọi tính năng trên, nên một phần thông tin giọng nói và văn bản sẽ hiển thị với nhà cung cấp API. Ngoài ra, dữ liệu của bạn chỉ được lưu trên thiết bị.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Phát âm thanh</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>Lưu trữ âm thanh</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>Sao chép ghi chú mới vào bộ nhớ tạm</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>Xóa mọi ghi chú, sau khi xác nhận</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>Bắt đầu/dừng ghi âm</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>không có bus phiên</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>cổng desktop không có phím tắt toàn cục</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>cổng desktop không tạo phiên phím tắt</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>phím tắt bị từ chối</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>cổng desktop không gán phím tắt</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>Đang chờ</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>Nhập âm thanh…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>Tệp âm thanh và video (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả tệp (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>Chế độ hỏi đáp</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>Lễ hội âm nhạc Woodstock năm 1969 rốt cuộc là gì?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>Phiên dịch song song</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>Bật để tự động dịch giữa các ngôn ngữ đã chọn và đọc to.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Ngôn ngữ đích</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>Nhà vệ sinh ở đâu?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>Phát mẫu giọng nói</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Tiếng Anh</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Tiếng Trung</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Tiếng Tây Ban Nha</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Tiếng Pháp</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Tiếng Ý</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tiếng Đức</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Tiếng Nhật</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Tiếng Hàn</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Tiếng Ả Rập</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Tiếng Bồ Đào Nha</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Tiếng Hindi</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Tiếng Nga</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Tiếng Indonesia</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tiếng Thổ Nhĩ Kỳ</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tiếng Thái</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Tiếng Mã Lai</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Tiếng Hà Lan</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Tiếng Thụy Điển</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Tiếng Ba Lan</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Tiếng Đan Mạch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Tiếng Phần Lan</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Tiếng Việt</translation>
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
        <translation>Cuộn danh sách ngôn ngữ</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Điều khoản sử dụng</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Ghi công</translation>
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
        <translation>Tìm kiếm (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>Nhập âm thanh…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>Xóa các ghi chú đã chọn?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>Hiện ô tìm kiếm (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ Đã sao chép</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>Sao chép văn bản của ghi chú</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>Ứng dụng khác của nhà phát triển</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1, sau đó %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>hashtag %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>Nhấn + hoặc Space để ghi âm</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>Không có ghi chú nào khớp với &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>Không có ghi chú nào có thẻ này</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>Cuộn danh sách ghi chú</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter hiện toàn bộ văn bản, Space chọn, Delete xóa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>Hiện toàn bộ văn bản</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Thu gọn</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>Giọng nói thành văn bản</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>Dễ dàng chép lời ghi chú giọng nói nhờ công nghệ nhận dạng giọng nói tiên tiến.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>Bật micrô</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>Trau chuốt câu chữ</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>Biến lời nói thành văn bản trang nhã, đúng ngữ pháp.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>Tự động dịch</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>Dịch lời nói của bạn sang ngôn ngữ khác và đọc to.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>Bắt đầu</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>Xong %1/%n phần</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>phần %1/%n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, nhập lúc %2</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>Bản ghi lúc %1</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>Đang gửi lại… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>Đang gửi lại…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Bỏ</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>Đang chép lời…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>Giới hạn ghi âm 3 phút do kích thước tệp</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ẩn</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>Dừng và chép lời (Space)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>Ghi âm (Space)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>Ẩn mẹo về giới hạn ghi âm</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Dừng ghi âm</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ghi âm</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>Đang ghi âm. Nhấn để dừng và chép lời.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>Bắt đầu ghi âm tối đa 3 phút; bản ghi sẽ thành một ghi chú.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>Relay này không nhận dạng giọng nói %1: xem &quot;Transcription&quot; trong README của relay để thêm công cụ cho ngôn ngữ đó.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>Cần một dịch vụ chat mà relay này không cung cấp: hãy thiết lập trong &lt;a href=&quot;#chat-service&quot;&gt;Dịch vụ chat&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>không có bus phiên</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>cổng desktop không cung cấp bàn phím</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>cổng desktop không tạo phiên màn hình từ xa</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>không được cấp quyền dùng bàn phím</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>phiên màn hình từ xa đã đóng</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>Tìm bằng giọng nói</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>Tìm ghi chú</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>Đóng tìm kiếm và hiện mọi ghi chú</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>Đang hiện ghi chú có &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>Hiện tất cả ghi chú</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>Sao chép hàng loạt</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>Sao chép các ghi chú đã chọn (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>Xóa hàng loạt</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>Xóa các ghi chú đã chọn (Delete)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>Woodstock là lễ hội âm nhạc được tổ chức tại một trang trại bò sữa ở Bethel, New York, từ ngày 15 đến 18 tháng 8 năm 1969. Được quảng bá là &quot;ba ngày hòa bình và âm nhạc&quot;, lễ hội thu hút hơn 400.000 người, nhiều hơn hẳn dự tính của ban tổ chức.
Jimi Hendrix, Janis Joplin, The Who, Santana và nhiều nghệ sĩ khác đã biểu diễn giữa mưa, bùn và tình trạng thiếu thức ăn, vậy mà đám đông vẫn phần lớn ôn hòa.
Lễ hội trở thành biểu tượng của phong trào phản văn hóa thập niên 1960: niềm hy vọng của cả một thế hệ về hòa bình, cộng đồng và tự do, cùng sự phản đối Chiến tranh Việt Nam.</translation>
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
        <translation>Cài đặt</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>Hiện tất cả ghi chú</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>Không dùng địa chỉ relay: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>Ghi âm</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Hiện Talvio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: đang ghi âm</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: đang xử lý</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>Đã xóa ghi chú</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>Đã xóa %1 ghi chú</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>Khôi phục những gì đã xóa (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>Tôi phải đi chợ và gửi đồ giặt khô trước bữa tối nay.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>Giọng nữ</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>Giọng nam</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Giọng nữ</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>Tắt: giọng nam</translation>
    </message>
</context>
</TS>
