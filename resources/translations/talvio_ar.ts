<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* يجب ألا يزيد كل تسجيل على 3 دقائق.</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>وسم</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>اخترنا الذهاب إلى القمر لأنه صعب.</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#تحدٍّ</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>تحسين الصياغة</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>أنا وأحمد كنا رايحين للمحل، بس هو مسكّر هلّق.</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>كنت أنا وأحمد ننوي الذهاب إلى المتجر، لكنه مغلق الآن.</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>ترجمة تلقائية</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>اللغة الهدف</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>أين الحمّام؟</translation>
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
        <translation>بدأ التسجيل</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>توقف التسجيل</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>جارٍ التفريغ النصي…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>ملاحظة جديدة: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>حُذفت ملاحظة واحدة. للتراجع اضغط Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>الملاحظات المحذوفة: %1. للتراجع اضغط Ctrl+Z.</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>تعذّر استيراد %1: لا يوجد مجلد مؤقت</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>تعذّر حفظ التسجيل: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>جارٍ فك الترميز</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>تعذّر تفريغ %1: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>تم بلوغ الحد الشهري البالغ 1000 تفريغ.</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>الجزء %1 من %n</numerusform>
            <numerusform>الجزء %1 من %n</numerusform>
            <numerusform>الجزء %1 من %n</numerusform>
            <numerusform>الجزء %1 من %n</numerusform>
            <numerusform>الجزء %1 من %n</numerusform>
            <numerusform>الجزء %1 من %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>فشل التفريغ (الجزء %1 من %n): %2</numerusform>
            <numerusform>فشل التفريغ (الجزء %1 من %n): %2</numerusform>
            <numerusform>فشل التفريغ (الجزء %1 من %n): %2</numerusform>
            <numerusform>فشل التفريغ (الجزء %1 من %n): %2</numerusform>
            <numerusform>فشل التفريغ (الجزء %1 من %n): %2</numerusform>
            <numerusform>فشل التفريغ (الجزء %1 من %n): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>فشل التفريغ: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>التفريغ فارغ.</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧الإنجليزية</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸الإسبانية</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵اليابانية</translation>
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
        <translation>لا يوجد مجلد لحفظه</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>تعذّر حذف %1</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>المفتاح سطر واحد</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>تعذّر إنشاء مجلد %1</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>أدخل العنوان كاملًا، بدءًا بـ http:// أو https://</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>خدمة الدردشة</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>يحتاج التحسين والترجمة والترجمة الفورية والإجابات والوسوم إلى خدمة دردشة. أدخل عنوان دردشة متوافقًا مع OpenAI: عنوان Ollama هو http://127.0.0.1:11434/v1/chat/completions، وعنوان خادم llama.cpp هو http://127.0.0.1:8080/v1/chat/completions. يستخدمه المُرحِّل الذي يشغّله التطبيق بنفسه فورًا؛ أما المُرحِّل الذي تشغّله بنفسك فيأخذ خياراته الخاصة (”Chat“ في ملف README الخاص به).</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>مثلًا llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>النموذج عند اختيار ”GPT-4“ (اختياري)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>نفس ما سبق</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>المفتاح (محفوظ: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>المفتاح (اختياري)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>اكتب مفتاحًا جديدًا لاستبداله</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>غير مطلوب لخادم محلي</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>حفظ المفتاح</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>حذف المفتاح</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>اكتب المفتاح أولًا.</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>لم يُحفظ المفتاح: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>لم يُحذف المفتاح: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>جارٍ الاختبار…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>ردّت خدمة الدردشة، لكن الرد فارغ.</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>ردّت خدمة الدردشة: ”%1“</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>تعذّر الوصول إلى المُرحِّل على %1.</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>لم تردّ خدمة الدردشة في الوقت المحدد.</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>ردّ المُرحِّل بخطأ (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>ردّ المُرحِّل بخطأ (%1).</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>تعذّرت قراءة الرد: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>المُرحِّل مشغول؛ حاول مجددًا بعد قليل.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>مسح كل الرسائل؟</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>ستُحذف كل الرسائل نهائيًا. هل تريد المتابعة فعلًا؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>الميكروفون</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>الاستمرار في علبة النظام عند إغلاق النافذة</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>لا توجد علبة نظام على سطح المكتب هذا: إغلاق النافذة ينهي التطبيق.</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>كتابة الملاحظات الجديدة في النافذة النشطة</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>تصدير الملاحظات…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>تصدير الملاحظات</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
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
        <translation>نص عادي (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>تم التصدير إلى %1. انقر لعرض المجلد.</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>الميكروفون: %1</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>System default</source>
        <translation>الافتراضي في النظام</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>تم تسجيل ”بدء/إيقاف التسجيل“ كاختصار عام؛ يمكنك تغيير مفاتيحه من إعدادات النظام.</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>تم تسجيل ”بدء/إيقاف التسجيل“ كاختصار عام: %1. يمكنك تغييره من إعدادات النظام.</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>لبدء التسجيل وإيقافه من أي مكان، اربط الأمر ”talvio toggle“ بمفتاح في إعدادات لوحة المفاتيح لسطح المكتب (GNOME: الإعدادات &gt; لوحة المفاتيح &gt; اختصارات مخصصة؛ KDE: إعدادات النظام &gt; الاختصارات &gt; إضافة أمر).</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>الملاحظات المسجّلة من الاختصار أو من علبة النظام تُكتب حيث كنت تعمل.</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>غير متاح على سطح المكتب هذا: تُنسخ الملاحظات الجديدة فقط.</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>لا توجد ملاحظات للتصدير.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>لا شيء يستجيب على %1 ولم يُعثر على talvio-relay لتشغيله هناك</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>تعذّر تشغيل %1: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>تعذّر تشغيل المُرحِّل على %1: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>لم يستجب في الوقت المحدد</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>توقّف</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>يعرض المزيد منه أو أقل</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>أنا وصاحبي كنا رايحين السينما، بس كلو كان مخلّص.</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>كنت أنا وصديقي ننوي الذهاب إلى السينما، لكن التذاكر كانت قد نفدت كلها.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>تعذّر الوصول إلى المُرحِّل</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>لم يردّ المُرحِّل في الوقت المحدد</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>رفض المُرحِّل التسجيل</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>تعذّرت قراءة رد المُرحِّل</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>لم يُتعرّف على أي كلام</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>تم بلوغ الحد الشهري</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>تعذّرت قراءة التسجيل</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>تعذّر بدء التسجيل</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>لم تردّ خدمة الدردشة</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>تعذّرت قراءة الرد بصوت عالٍ</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>تعذّر الوصول إلى المُرحِّل على %1. تحقّق من أنه يعمل ومن اتصال الشبكة؛ التسجيل محفوظ وسيُرسل مجددًا عندما يستجيب المُرحِّل.</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>لم يردّ المُرحِّل على %1 في الوقت المحدد. التسجيل محفوظ وسيُرسل مجددًا عندما يستجيب المُرحِّل.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>تعذّر على المُرحِّل تفريغ التسجيل: ”%1“. التسجيل محفوظ: أعد المحاولة من القائمة.</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>تعذّر على المُرحِّل تفريغ التسجيل. التسجيل محفوظ: أعد المحاولة من القائمة.</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>تعذّرت قراءة رد المُرحِّل. التسجيل محفوظ: أعد المحاولة من القائمة.</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>لم يُتعرّف على أي كلام في التسجيل. التسجيل محفوظ: أعد المحاولة أو تجاهله من القائمة.</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>تم بلوغ الحد الشهري البالغ 1000 تفريغ؛ ويتجدد في %1. التسجيل محفوظ حتى ذلك الحين.</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>تعذّرت قراءة التسجيل: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>لا يوجد ميكروفون، أو تعذّر بدء التسجيل: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>لم تردّ خدمة الدردشة: ”%1“</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>لم تردّ خدمة الدردشة (%1). تحتفظ الملاحظة بالتفريغ.</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>تعذّرت قراءة الرد بصوت عالٍ (%1). أُنشئت الملاحظة بلا صوت.</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>المُرحِّل مشغول، جارٍ إعادة المحاولة</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>المُرحِّل على %1 مشغول (”%2“)، جارٍ إعادة المحاولة: التسجيل محفوظ وسيُرسل مجددًا عندما تتوفر مساحة لدى المُرحِّل.</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>المُرحِّل على %1 مشغول، جارٍ إعادة المحاولة: التسجيل محفوظ وسيُرسل مجددًا عندما تتوفر مساحة لدى المُرحِّل.</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>الملاحظات والآراء</translation>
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
        <translation>قيّم هذا التطبيق</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>نستخدم واجهتي Whisper وGPT لتنفيذ كل الميزات أعلاه، لذا ستكون بعض معلومات الصوت والنص مرئية لمزوّد الواجهة. وفيما عدا ذلك، تُحفظ سجلاتك على جهازك فقط.</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>تشغيل الصوت</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>أرشفة الصوت</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>نسخ الملاحظات الجديدة إلى الحافظة</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>يحذف كل الملاحظات بعد التأكيد</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>بدء/إيقاف التسجيل</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>لا يوجد ناقل جلسة</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>بوابة سطح المكتب لا تدعم الاختصارات العامة</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>لم تُنشئ بوابة سطح المكتب جلسة اختصارات</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>رُفض الاختصار</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>لم تربط بوابة سطح المكتب الاختصار</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>في الانتظار</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>استيراد صوت…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>ملفات الصوت والفيديو (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>وضع الأسئلة</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>ما الذي كان يدور حوله مهرجان وودستوك الموسيقي عام 1969؟</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>الترجمة الفورية</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>فعّله للترجمة التلقائية بين اللغتين المختارتين والقراءة بصوت عالٍ.</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>اللغة الهدف</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>أين الحمّام؟</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>تشغيل العيّنة المنطوقة</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>الصينية</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>الإيطالية</translation>
    </message>
    <message>
        <source>German</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>اليابانية</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>البرتغالية</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>الهندية</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>الإندونيسية</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>التركية</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>التايلاندية</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>الملايوية</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>الهولندية</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>السويدية</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>البولندية</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>الدنماركية</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>الفنلندية</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>الفيتنامية</translation>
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
        <translation>مرّر قائمة اللغات</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>شروط الاستخدام</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>شكر وتقدير</translation>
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
        <translation>بحث (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>استيراد صوت…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>حذف الملاحظات المحددة؟</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>يعرض حقل البحث (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ تم النسخ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>ينسخ نص الملاحظة</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>تطبيقات أخرى من هذا المطوّر</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1، ثم %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>الوسوم %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>اضغط + أو مسافة للتسجيل</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>لا توجد ملاحظة تطابق ”%1“</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>لا توجد ملاحظة بهذا الوسم</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>مرّر الملاحظات</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter يعرض النص كاملًا، Space يحدّد، Delete يحذف</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>عرض النص كاملًا</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>عرض أقل</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>من الصوت إلى النص</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>فرّغ ملاحظاتك الصوتية بسهولة بفضل التعرّف المتقدم على الكلام.</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>تفعيل الميكروفون</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>تحسين الصياغة</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>حوّل كلامك المنطوق إلى نص مكتوب أنيق وسليم لغويًا.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>ترجمة تلقائية</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>ترجم كلامك إلى لغة أخرى واستمع إليه بصوت عالٍ.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>ابدأ</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>اكتمل %1 من %n جزء</numerusform>
            <numerusform>اكتمل %1 من %n جزء</numerusform>
            <numerusform>اكتمل %1 من %n جزء</numerusform>
            <numerusform>اكتمل %1 من %n أجزاء</numerusform>
            <numerusform>اكتمل %1 من %n جزءًا</numerusform>
            <numerusform>اكتمل %1 من %n جزء</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>الجزء %1 من %n</numerusform>
            <numerusform>الجزء %1 من %n</numerusform>
            <numerusform>الجزء %1 من %n</numerusform>
            <numerusform>الجزء %1 من %n</numerusform>
            <numerusform>الجزء %1 من %n</numerusform>
            <numerusform>الجزء %1 من %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1، مستورد في %2</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>تسجيل %1</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>جارٍ الإرسال مجددًا… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>جارٍ الإرسال مجددًا…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>جارٍ التفريغ النصي…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>حد التسجيل 3 دقائق بسبب حجم الملف</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>إيقاف وتفريغ (مسافة)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>تسجيل (مسافة)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>إخفاء تلميح حدّ التسجيل</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>جارٍ التسجيل. اضغط للإيقاف والتفريغ النصي.</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>يبدأ تسجيلًا مدته 3 دقائق كحد أقصى؛ ويصبح ملاحظة.</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>لا يتعرّف هذا المُرحِّل على الكلام باللغة %1: راجع ”Transcription“ في ملف README الخاص بالمُرحِّل لإضافة محرك لها.</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>يحتاج إلى خدمة دردشة لا يوفرها هذا المُرحِّل: اضبط واحدة في &lt;a href=&quot;#chat-service&quot;&gt;خدمة الدردشة&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>لا يوجد ناقل جلسة</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>بوابة سطح المكتب لا توفر لوحة مفاتيح</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>لم تُنشئ بوابة سطح المكتب جلسة سطح مكتب بعيد</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>لم يُمنح الوصول إلى لوحة المفاتيح</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>أُغلقت جلسة سطح المكتب البعيد</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>البحث بالصوت</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>البحث في الملاحظات</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>يغلق البحث ويعرض كل الملاحظات</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>عرض الملاحظات التي تحتوي ”%1“</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>عرض كل الملاحظات</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>نسخ المحدد</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>نسخ الملاحظات المحددة (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>حذف المحدد</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>حذف الملاحظات المحددة (Delete)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>وودستوك مهرجان موسيقي أُقيم في مزرعة ألبان في بيثل بولاية نيويورك من 15 إلى 18 أغسطس 1969. رُوّج له بوصفه ”ثلاثة أيام من السلام والموسيقى“، وجذب أكثر من 400 ألف شخص، أي أكثر بكثير مما توقعه المنظمون.
عزف جيمي هندريكس وجانيس جوبلين وفرقة ذا هو وسانتانا وكثيرون غيرهم تحت المطر وفي الوحل ومع نقص الطعام، ومع ذلك ظل الجمهور مسالمًا إلى حد كبير.
أصبح رمزًا للثقافة المضادة في ستينيات القرن العشرين: آمال جيل كامل في السلام والتضامن والحرية، ومعارضته لحرب فيتنام.</translation>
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
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>عرض كل الملاحظات</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>لم يُستخدم عنوان المُرحِّل: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>إظهار Talvio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: جارٍ التسجيل</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: جارٍ المعالجة</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>حُذفت الملاحظة</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>الملاحظات المحذوفة: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>يستعيد ما حُذف (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>عليّ أن أشتري البقالة وأترك الملابس في المصبغة قبل العشاء الليلة.</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>صوت أنثوي</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>صوت ذكوري</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>صوت أنثوي</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>إيقاف: صوت ذكوري</translation>
    </message>
</context>
</TS>
