<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* การบันทึกแต่ละครั้งไม่ควรเกิน 3 นาที</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>แฮชแท็ก</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>เราเลือกไปดวงจันทร์เพราะมันยาก</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#ความท้าทาย</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>ขัดเกลาสำนวน</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>ฉันกับสมชายจะไปร้านกัน แต่มันปิดไปแล้วอะ</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>สมชายกับฉันตั้งใจจะไปร้าน แต่ตอนนี้ร้านปิดแล้ว</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>แปลอัตโนมัติ</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>ภาษาเป้าหมาย</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>ห้องน้ำอยู่ที่ไหน</translation>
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
        <translation>เริ่มบันทึกเสียงแล้ว</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>หยุดบันทึกเสียงแล้ว</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>กำลังถอดความ…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>โน้ตใหม่: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>ลบโน้ต 1 รายการแล้ว เลิกทำด้วย Ctrl+Z</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>ลบโน้ต %1 รายการแล้ว เลิกทำด้วย Ctrl+Z</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>นำเข้า %1 ไม่ได้: ไม่มีโฟลเดอร์ชั่วคราว</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>จัดเก็บไฟล์บันทึกเสียงไม่ได้: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>กำลังถอดรหัส</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>ถอดความ %1 ไม่ได้: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>ถึงขีดจำกัดการถอดความ 1000 ครั้งต่อเดือนแล้ว</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>ส่วนที่ %1 จาก %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>ถอดความไม่สำเร็จ (ส่วนที่ %1 จาก %n): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>ถอดความไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>ผลการถอดความว่างเปล่า</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧อังกฤษ</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸สเปน</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵ญี่ปุ่น</translation>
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
        <translation>ไม่มีโฟลเดอร์สำหรับเก็บ</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>ลบ %1 ไม่ได้</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>คีย์ต้องเป็นบรรทัดเดียว</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>สร้างโฟลเดอร์ของ %1 ไม่ได้</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>ใส่ที่อยู่แบบเต็ม ขึ้นต้นด้วย http:// หรือ https://</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>บริการแชต</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>การขัดเกลา การแปล การล่าม คำตอบ และแฮชแท็ก ต้องใช้บริการแชต ใส่ที่อยู่แชตที่ใช้ร่วมกับ OpenAI ได้: ของ Ollama คือ http://127.0.0.1:11434/v1/chat/completions ของเซิร์ฟเวอร์ llama.cpp คือ http://127.0.0.1:8080/v1/chat/completions รีเลย์ที่แอปเริ่มเองจะใช้ทันที ส่วนรีเลย์ที่คุณรันเองจะใช้ตัวเลือกของตัวเอง (ดู &quot;Chat&quot; ใน README ของรีเลย์)</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>โมเดล</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>เช่น llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>โมเดลเมื่อเลือก &quot;GPT-4&quot; (ไม่บังคับ)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>เหมือนด้านบน</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>คีย์ (เก็บไว้แล้ว: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>คีย์ (ไม่บังคับ)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>พิมพ์คีย์ใหม่เพื่อแทนที่</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>ไม่จำเป็นสำหรับเซิร์ฟเวอร์ในเครื่อง</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>เก็บคีย์</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>ลบคีย์</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>ทดสอบ</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>พิมพ์คีย์ก่อน</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>ไม่ได้เก็บคีย์: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>ไม่ได้ลบคีย์: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>กำลังทดสอบ…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>บริการแชตตอบกลับแล้ว แต่คำตอบว่างเปล่า</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>บริการแชตตอบว่า: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>ติดต่อรีเลย์ที่ %1 ไม่ได้</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>บริการแชตไม่ตอบกลับภายในเวลา</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>รีเลย์ตอบกลับด้วยข้อผิดพลาด (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>รีเลย์ตอบกลับด้วยข้อผิดพลาด (%1)</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>อ่านคำตอบไม่ได้: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>รีเลย์ไม่ว่าง โปรดลองอีกครั้งในอีกสักครู่</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>ล้างข้อความทั้งหมดไหม</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>ข้อความทั้งหมดจะถูกลบถาวร ต้องการดำเนินการต่อใช่ไหม</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>ล้างทั้งหมด</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>เดสก์ท็อป</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>ไมโครโฟน</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>ทำงานต่อในถาดระบบเมื่อปิดหน้าต่าง</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>เดสก์ท็อปนี้ไม่มีถาดระบบ: ปิดหน้าต่างแล้วแอปจะออก</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>พิมพ์โน้ตใหม่ลงในหน้าต่างที่ใช้งานอยู่</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>ส่งออกโน้ต…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>ส่งออกโน้ต</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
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
        <translation>ข้อความธรรมดา (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>ส่งออกไปที่ %1 แล้ว คลิกเพื่อเปิดโฟลเดอร์</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>ไมโครโฟน: %1</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>System default</source>
        <translation>ค่าเริ่มต้นของระบบ</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>ลงทะเบียน &quot;เริ่ม/หยุดบันทึกเสียง&quot; เป็นทางลัดส่วนกลางแล้ว คุณเปลี่ยนปุ่มได้ในการตั้งค่าระบบ</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>ลงทะเบียน &quot;เริ่ม/หยุดบันทึกเสียง&quot; เป็นทางลัดส่วนกลางแล้ว: %1 คุณเปลี่ยนได้ในการตั้งค่าระบบ</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>หากต้องการเริ่มและหยุดบันทึกเสียงจากที่ใดก็ได้ ให้ผูกคำสั่ง &quot;talvio toggle&quot; กับปุ่มในการตั้งค่าแป้นพิมพ์ของเดสก์ท็อป (GNOME: การตั้งค่า &gt; แป้นพิมพ์ &gt; ทางลัดที่กำหนดเอง; KDE: การตั้งค่าระบบ &gt; ทางลัด &gt; เพิ่มคำสั่ง)</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>โน้ตที่บันทึกจากทางลัดหรือถาดระบบจะถูกพิมพ์ลงในตำแหน่งที่คุณทำงานอยู่</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>ใช้ไม่ได้บนเดสก์ท็อปนี้: โน้ตใหม่จะถูกคัดลอกเท่านั้น</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>ไม่มีโน้ตให้ส่งออก</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>เขียน %1 ไม่ได้: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>ไม่มีอะไรตอบกลับที่ %1 และไม่พบ talvio-relay เพื่อเริ่มที่นั่น</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>เริ่ม %1 ไม่ได้: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>เริ่มรีเลย์ที่ %1 ไม่ได้: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>ไม่ตอบกลับภายในเวลา</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>หยุดทำงานแล้ว</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>แสดงเนื้อหามากขึ้นหรือน้อยลง</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>ฉันกับเพื่อนจะไปดูหนังกัน แต่ตั๋วหมดเกลี้ยงเลยอะ</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>เพื่อนกับฉันตั้งใจจะไปดูภาพยนตร์ แต่ตั๋วขายหมดทุกรอบแล้ว</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>ติดต่อรีเลย์ไม่ได้</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>รีเลย์ไม่ตอบกลับภายในเวลา</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>รีเลย์ปฏิเสธการบันทึกเสียง</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>อ่านคำตอบของรีเลย์ไม่ได้</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>ไม่พบเสียงพูด</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>ถึงขีดจำกัดรายเดือนแล้ว</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>อ่านไฟล์บันทึกเสียงไม่ได้</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>เริ่มบันทึกเสียงไม่ได้</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>บริการแชตไม่ตอบกลับ</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>อ่านคำตอบออกเสียงไม่ได้</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>ติดต่อรีเลย์ที่ %1 ไม่ได้ ตรวจสอบว่ารีเลย์ทำงานอยู่และเครือข่ายเชื่อมต่ออยู่ ไฟล์บันทึกเสียงถูกเก็บไว้และจะส่งอีกครั้งเมื่อรีเลย์ตอบกลับ</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>รีเลย์ที่ %1 ไม่ตอบกลับภายในเวลา ไฟล์บันทึกเสียงถูกเก็บไว้และจะส่งอีกครั้งเมื่อรีเลย์ตอบกลับ</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>รีเลย์ถอดความไฟล์บันทึกเสียงไม่ได้: &quot;%1&quot; ไฟล์บันทึกเสียงถูกเก็บไว้: ลองอีกครั้งจากรายการ</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>รีเลย์ถอดความไฟล์บันทึกเสียงไม่ได้ ไฟล์บันทึกเสียงถูกเก็บไว้: ลองอีกครั้งจากรายการ</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>อ่านคำตอบของรีเลย์ไม่ได้ ไฟล์บันทึกเสียงถูกเก็บไว้: ลองอีกครั้งจากรายการ</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>ไม่พบเสียงพูดในไฟล์บันทึกเสียง ไฟล์ถูกเก็บไว้: ลองอีกครั้งหรือทิ้งจากรายการ</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>ถึงขีดจำกัดการถอดความ 1000 ครั้งต่อเดือนแล้ว จะเริ่มใหม่ในวันที่ %1 ไฟล์บันทึกเสียงจะถูกเก็บไว้จนถึงตอนนั้น</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>อ่านไฟล์บันทึกเสียงไม่ได้: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>ไม่มีไมโครโฟน หรือเริ่มบันทึกเสียงไม่ได้: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>บริการแชตไม่ตอบกลับ: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>บริการแชตไม่ตอบกลับ (%1) โน้ตยังเก็บข้อความที่ถอดความไว้</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>อ่านคำตอบออกเสียงไม่ได้ (%1) สร้างโน้ตโดยไม่มีเสียง</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>รีเลย์ไม่ว่าง กำลังลองใหม่</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>รีเลย์ที่ %1 ไม่ว่าง (&quot;%2&quot;) กำลังลองใหม่: ไฟล์บันทึกเสียงถูกเก็บไว้และจะส่งอีกครั้งเมื่อรีเลย์ว่าง</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>รีเลย์ที่ %1 ไม่ว่าง กำลังลองใหม่: ไฟล์บันทึกเสียงถูกเก็บไว้และจะส่งอีกครั้งเมื่อรีเลย์ว่าง</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>ความคิดเห็น</translation>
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
        <translation>ให้คะแนนแอปนี้</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>เราใช้ API ของ Whisper และ GPT สำหรับฟีเจอร์ทั้งหมดข้างต้น ข้อมูลเสียงและข้อความบางส่วนจึงมองเห็นได้โดยผู้ให้บริการ API นอกจากนั้น บันทึกของคุณจะถูกเก็บไว้ในเครื่องเท่านั้น</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>ล้างทั้งหมด</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>เล่นเสียง</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>เก็บเสียง</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>คัดลอกโน้ตใหม่ไปยังคลิปบอร์ด</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>ลบโน้ตทั้งหมดหลังจากยืนยัน</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>เริ่ม/หยุดบันทึกเสียง</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>ไม่มีบัสเซสชัน</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>พอร์ทัลเดสก์ท็อปไม่มีทางลัดส่วนกลาง</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>พอร์ทัลเดสก์ท็อปไม่ได้สร้างเซสชันทางลัด</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>ทางลัดถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>พอร์ทัลเดสก์ท็อปไม่ได้ผูกทางลัด</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>กำลังรอ</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>นำเข้าเสียง…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>ไฟล์เสียงและวิดีโอ (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>โหมดถามตอบ</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>เทศกาลดนตรีวูดสต็อกปี 1969 คืออะไรกันแน่</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>ล่ามพูดพร้อมกัน</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>เปิดเพื่อแปลอัตโนมัติระหว่างภาษาที่เลือกและอ่านออกเสียง</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>ภาษาเป้าหมาย</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>ห้องน้ำอยู่ที่ไหน</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>เล่นตัวอย่างเสียงพูด</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>อังกฤษ</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>จีน</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>สเปน</translation>
    </message>
    <message>
        <source>French</source>
        <translation>ฝรั่งเศส</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>อิตาลี</translation>
    </message>
    <message>
        <source>German</source>
        <translation>เยอรมัน</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>ญี่ปุ่น</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>เกาหลี</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>อาหรับ</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>โปรตุเกส</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>ฮินดี</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>รัสเซีย</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>อินโดนีเซีย</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>ตุรกี</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>มลายู</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>ดัตช์</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>สวีเดน</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>โปแลนด์</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>เดนมาร์ก</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>ฟินแลนด์</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>เวียดนาม</translation>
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
        <translation>เลื่อนดูภาษา</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>ข้อกำหนดการใช้งาน</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>เครดิต</translation>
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
        <translation>ค้นหา (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>นำเข้าเสียง…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>ลบโน้ตที่เลือกไหม</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>โน้ต</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>แสดงช่องค้นหา (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ คัดลอกแล้ว</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>คัดลอกข้อความของโน้ต</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>แอปอื่นจากผู้พัฒนานี้</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1 แล้วตามด้วย %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>แท็ก %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>กด + หรือ Space เพื่อบันทึกเสียง</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>ไม่มีโน้ตที่ตรงกับ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>ไม่มีโน้ตที่มีแท็กนี้</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>เลื่อนดูโน้ต</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter แสดงข้อความทั้งหมด, Space เลือก, Delete ลบ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>แสดงข้อความทั้งหมด</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>แสดงน้อยลง</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>เสียงเป็นข้อความ</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>ถอดความโน้ตเสียงของคุณได้ง่ายๆ ด้วยระบบรู้จำเสียงพูดขั้นสูงของเรา</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>เปิดใช้ไมโครโฟน</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>ขัดเกลาสำนวน</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>เปลี่ยนภาษาพูดของคุณให้เป็นข้อความที่สละสลวยและถูกหลักไวยากรณ์</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>แปลอัตโนมัติ</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>แปลคำพูดของคุณเป็นอีกภาษาหนึ่งแล้วอ่านออกเสียง</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>เริ่มต้นใช้งาน</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>เสร็จแล้ว %1 จาก %n ส่วน</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>ส่วนที่ %1 จาก %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1 นำเข้าเมื่อ %2</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>บันทึกเสียงเมื่อ %1</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>กำลังส่งอีกครั้ง… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>กำลังส่งอีกครั้ง…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>ทิ้ง</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>กำลังถอดความ…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>จำกัดการบันทึกเสียง 3 นาทีเนื่องจากขนาดไฟล์</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>ซ่อน</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>หยุดและถอดความ (Space)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>บันทึกเสียง (Space)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>ซ่อนเคล็ดลับเรื่องความยาวสูงสุดของการบันทึก</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>หยุดบันทึกเสียง</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>บันทึกเสียง</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>กำลังบันทึกเสียง กดเพื่อหยุดและถอดความ</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>เริ่มบันทึกเสียงได้นานสูงสุด 3 นาที และจะกลายเป็นโน้ต</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>รีเลย์นี้ไม่รู้จำเสียงพูดภาษา%1: ดู &quot;Transcription&quot; ใน README ของรีเลย์เพื่อเพิ่มเอนจินสำหรับภาษานั้น</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>ต้องใช้บริการแชต ซึ่งรีเลย์นี้ไม่มีให้: ตั้งค่าได้ที่ &lt;a href=&quot;#chat-service&quot;&gt;บริการแชต&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>ไม่มีบัสเซสชัน</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>พอร์ทัลเดสก์ท็อปไม่มีแป้นพิมพ์ให้ใช้</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>พอร์ทัลเดสก์ท็อปไม่ได้สร้างเซสชันเดสก์ท็อประยะไกล</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>ไม่ได้รับอนุญาตให้ใช้แป้นพิมพ์</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>เซสชันเดสก์ท็อประยะไกลถูกปิดแล้ว</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>ค้นหาด้วยเสียง</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>ค้นหาโน้ต</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>ปิดการค้นหาและแสดงโน้ตทั้งหมด</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>แสดงโน้ตที่มี &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>แสดงโน้ตทั้งหมด</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>คัดลอกหลายรายการ</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>คัดลอกโน้ตที่เลือก (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>ลบหลายรายการ</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>ลบโน้ตที่เลือก (Delete)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>วูดสต็อกเป็นเทศกาลดนตรีที่จัดขึ้นในฟาร์มโคนมแห่งหนึ่งในเมืองเบเธล รัฐนิวยอร์ก ระหว่างวันที่ 15 ถึง 18 สิงหาคม 1969 เทศกาลที่โฆษณาว่าเป็น &quot;สามวันแห่งสันติภาพและดนตรี&quot; นี้ดึงดูดผู้คนกว่า 400,000 คน มากกว่าที่ผู้จัดคาดไว้มาก
จิมิ เฮนดริกซ์ เจนิส จอปลิน เดอะฮู ซานตานา และศิลปินอีกมากมายเล่นดนตรีท่ามกลางฝน โคลน และอาหารที่ขาดแคลน แต่ผู้ชมก็ยังคงสงบเป็นส่วนใหญ่
เทศกาลนี้กลายเป็นสัญลักษณ์ของวัฒนธรรมต่อต้านกระแสหลักในทศวรรษ 1960: ความหวังของคนทั้งรุ่นต่อสันติภาพ ชุมชน และเสรีภาพ รวมถึงการต่อต้านสงครามเวียดนาม</translation>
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
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>แสดงโน้ตทั้งหมด</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>ไม่ได้ใช้ที่อยู่รีเลย์: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>บันทึกเสียง</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>แสดง Talvio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: กำลังบันทึกเสียง</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: กำลังประมวลผล</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>ลบโน้ตแล้ว</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>ลบโน้ต %1 รายการแล้ว</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>นำสิ่งที่ลบกลับมา (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>ฉันต้องไปซื้อของและเอาผ้าไปส่งซักแห้งก่อนมื้อเย็นคืนนี้</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>เสียงผู้หญิง</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>เสียงผู้ชาย</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>เสียงผู้หญิง</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>ปิด: เสียงผู้ชาย</translation>
    </message>
</context>
</TS>
