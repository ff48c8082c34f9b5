<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AdvancedSection</name>
    <message>
        <source>Advanced</source>
        <translation>उन्नत</translation>
    </message>
    <message>
        <source>* Each recording should be no more than 3 minutes.</source>
        <translation>* हर रिकॉर्डिंग 3 मिनट से ज़्यादा की नहीं होनी चाहिए।</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>हैशटैग</translation>
    </message>
    <message>
        <source>We choose to go to the moon because it&apos;s hard.</source>
        <translation>हम चाँद पर जाना चुनते हैं क्योंकि यह कठिन है।</translation>
    </message>
    <message>
        <source>#Challenge</source>
        <translation>#चुनौती</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <translation>भाषा निखारें</translation>
    </message>
    <message>
        <source>Me and John was gonna go to the store, but it&apos;s closed now.</source>
        <translation>मैं और राहुल दुकान जाने वाले थे, पर वो अभी बंद हो गई है यार।</translation>
    </message>
    <message>
        <source>John and I were going to go to the store, but it&apos;s closed now.</source>
        <translation>राहुल और मैं दुकान जाने वाले थे, लेकिन वह अब बंद है।</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <translation>अपने-आप अनुवाद</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>लक्ष्य भाषा</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>शौचालय कहाँ है?</translation>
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
        <translation>रिकॉर्डिंग शुरू हुई</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>रिकॉर्डिंग रुकी</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>ट्रांसक्राइब हो रहा है…</translation>
    </message>
    <message>
        <source>New note: %1</source>
        <translation>नया नोट: %1</translation>
    </message>
    <message>
        <source>1 note deleted. Undo with Ctrl+Z.</source>
        <translation>1 नोट हटाया गया। Ctrl+Z से पूर्ववत करें।</translation>
    </message>
    <message>
        <source>%1 notes deleted. Undo with Ctrl+Z.</source>
        <translation>%1 नोट हटाए गए। Ctrl+Z से पूर्ववत करें।</translation>
    </message>
</context>
<context>
    <name>AudioImport</name>
    <message>
        <source>Cannot import %1: no temporary folder</source>
        <translation>%1 इम्पोर्ट नहीं हो सका: कोई अस्थायी फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>Cannot place the recording: %1</source>
        <translation>रिकॉर्डिंग रखी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>डिकोड हो रहा है</translation>
    </message>
    <message>
        <source>Cannot transcribe %1: %2</source>
        <translation>%1 का ट्रांसक्रिप्शन नहीं हो सका: %2</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached.</source>
        <translation>हर महीने 1000 ट्रांसक्रिप्शन की सीमा पूरी हो गई है।</translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>%n में से हिस्सा %1</numerusform>
            <numerusform>%n में से हिस्सा %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcription failed (piece %1 of %n): %2</source>
        <translation>
            <numerusform>ट्रांसक्रिप्शन विफल (%n में से हिस्सा %1): %2</numerusform>
            <numerusform>ट्रांसक्रिप्शन विफल (%n में से हिस्सा %1): %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcription failed: %1</source>
        <translation>ट्रांसक्रिप्शन विफल: %1</translation>
    </message>
    <message>
        <source>The transcript is empty.</source>
        <translation>ट्रांसक्रिप्ट खाली है।</translation>
    </message>
</context>
<context>
    <name>AutoTranslateAnimationView</name>
    <message>
        <source>🇬🇧English</source>
        <translation>🇬🇧अंग्रेज़ी</translation>
    </message>
    <message>
        <source>🇪🇸Spanish</source>
        <translation>🇪🇸स्पेनिश</translation>
    </message>
    <message>
        <source>🇯🇵Japanese</source>
        <translation>🇯🇵जापानी</translation>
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
        <translation>इसे रखने के लिए कोई फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>%1 हटाया नहीं जा सका</translation>
    </message>
    <message>
        <source>A key is one line</source>
        <translation>कुंजी एक ही पंक्ति की होती है</translation>
    </message>
    <message>
        <source>Could not create the folder of %1</source>
        <translation>%1 का फ़ोल्डर नहीं बनाया जा सका</translation>
    </message>
    <message>
        <source>Give the full address, starting with http:// or https://</source>
        <translation>पूरा पता दें, जो http:// या https:// से शुरू हो</translation>
    </message>
</context>
<context>
    <name>ChatServiceSection</name>
    <message>
        <source>Chat service</source>
        <translation>चैट सेवा</translation>
    </message>
    <message>
        <source>Polish, translation, interpretation, answers and hashtags need a chat service. Give an OpenAI-compatible chat address: Ollama&apos;s is http://127.0.0.1:11434/v1/chat/completions, llama.cpp&apos;s server&apos;s http://127.0.0.1:8080/v1/chat/completions. The relay the app starts for itself uses it at once; a relay you run yourself takes its own options (&quot;Chat&quot; in its README).</source>
        <translation>भाषा निखारने, अनुवाद, दुभाषिया, जवाबों और हैशटैग के लिए चैट सेवा चाहिए। OpenAI-संगत चैट पता दें: Ollama का पता http://127.0.0.1:11434/v1/chat/completions है, llama.cpp सर्वर का http://127.0.0.1:8080/v1/chat/completions। ऐप जो रिले खुद शुरू करता है, वह इसे तुरंत इस्तेमाल करता है; आप जो रिले खुद चलाते हैं, वह अपने विकल्प लेता है (उसकी README में &quot;Chat&quot;)।</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>पता</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>मॉडल</translation>
    </message>
    <message>
        <source>for example llama3.2</source>
        <translation>उदाहरण के लिए llama3.2</translation>
    </message>
    <message>
        <source>Model when &quot;GPT-4&quot; is chosen (optional)</source>
        <translation>&quot;GPT-4&quot; चुनने पर मॉडल (वैकल्पिक)</translation>
    </message>
    <message>
        <source>the same as above</source>
        <translation>ऊपर वाला ही</translation>
    </message>
    <message>
        <source>Key (kept: %1)</source>
        <translation>कुंजी (रखी गई: %1)</translation>
    </message>
    <message>
        <source>Key (optional)</source>
        <translation>कुंजी (वैकल्पिक)</translation>
    </message>
    <message>
        <source>type a new key to replace it</source>
        <translation>बदलने के लिए नई कुंजी लिखें</translation>
    </message>
    <message>
        <source>none needed for a local server</source>
        <translation>लोकल सर्वर के लिए ज़रूरी नहीं</translation>
    </message>
    <message>
        <source>Keep key</source>
        <translation>कुंजी रखें</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>कुंजी हटाएँ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>जाँचें</translation>
    </message>
</context>
<context>
    <name>ChatServiceSettings</name>
    <message>
        <source>Type the key first.</source>
        <translation>पहले कुंजी लिखें।</translation>
    </message>
    <message>
        <source>The key was not kept: %1</source>
        <translation>कुंजी नहीं रखी गई: %1</translation>
    </message>
    <message>
        <source>The key was not removed: %1</source>
        <translation>कुंजी नहीं हटाई गई: %1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>जाँच हो रही है…</translation>
    </message>
    <message>
        <source>The chat service answered, with an empty reply.</source>
        <translation>चैट सेवा ने जवाब दिया, पर जवाब खाली है।</translation>
    </message>
    <message>
        <source>The chat service answered: “%1”</source>
        <translation>चैट सेवा का जवाब: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The relay could not be reached at %1.</source>
        <translation>%1 पर रिले तक नहीं पहुँचा जा सका।</translation>
    </message>
    <message>
        <source>The chat service did not answer in time.</source>
        <translation>चैट सेवा ने समय पर जवाब नहीं दिया।</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1): %2</source>
        <translation>रिले ने त्रुटि के साथ जवाब दिया (%1): %2</translation>
    </message>
    <message>
        <source>The relay answered with an error (%1).</source>
        <translation>रिले ने त्रुटि के साथ जवाब दिया (%1)।</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>जवाब पढ़ा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>The relay is busy; try again in a moment.</source>
        <translation>रिले व्यस्त है; थोड़ी देर में फिर से कोशिश करें।</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Clear All Messages?</source>
        <translation>सभी संदेश मिटाएँ?</translation>
    </message>
    <message>
        <source>This will permanently remove all messages. Are you sure you want to continue?</source>
        <translation>इससे सभी संदेश हमेशा के लिए हट जाएँगे। क्या आप वाकई जारी रखना चाहते हैं?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>सब मिटाएँ</translation>
    </message>
</context>
<context>
    <name>DesktopSection</name>
    <message>
        <source>Desktop</source>
        <translation>डेस्कटॉप</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>माइक्रोफ़ोन</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>विंडो बंद होने पर ट्रे में चलता रहे</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the window quits.</source>
        <translation>इस डेस्कटॉप पर ट्रे नहीं है: विंडो बंद करने से ऐप बंद हो जाता है।</translation>
    </message>
    <message>
        <source>Type new notes into the active window</source>
        <translation>नए नोट सक्रिय विंडो में टाइप करें</translation>
    </message>
    <message>
        <source>Export notes…</source>
        <translation>नोट एक्सपोर्ट करें…</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>नोट एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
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
        <translation>सादा टेक्स्ट (*.txt)</translation>
    </message>
    <message>
        <source>Exported to %1. Click to show the folder.</source>
        <translation>%1 में एक्सपोर्ट किया गया। फ़ोल्डर दिखाने के लिए क्लिक करें।</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>माइक्रोफ़ोन: %1</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>System default</source>
        <translation>सिस्टम डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut; you can change its keys in your system settings.</source>
        <translation>&quot;रिकॉर्डिंग शुरू/बंद करें&quot; ग्लोबल शॉर्टकट के रूप में दर्ज है; इसकी कुंजियाँ आप सिस्टम सेटिंग में बदल सकते हैं।</translation>
    </message>
    <message>
        <source>&quot;Start/stop recording&quot; is registered as a global shortcut: %1. You can change it in your system settings.</source>
        <translation>&quot;रिकॉर्डिंग शुरू/बंद करें&quot; ग्लोबल शॉर्टकट के रूप में दर्ज है: %1। आप इसे सिस्टम सेटिंग में बदल सकते हैं।</translation>
    </message>
    <message>
        <source>To start and stop recording from anywhere, bind the command &quot;talvio toggle&quot; to a key in your desktop&apos;s keyboard settings (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command).</source>
        <translation>कहीं से भी रिकॉर्डिंग शुरू और बंद करने के लिए, अपने डेस्कटॉप की कीबोर्ड सेटिंग में &quot;talvio toggle&quot; कमांड को किसी कुंजी से जोड़ें (GNOME: Settings &gt; Keyboard &gt; Custom Shortcuts; KDE: System Settings &gt; Shortcuts &gt; Add Command)।</translation>
    </message>
    <message>
        <source>Notes recorded from the shortcut or the tray are typed where you were working.</source>
        <translation>शॉर्टकट या ट्रे से रिकॉर्ड किए गए नोट वहीं टाइप होते हैं जहाँ आप काम कर रहे थे।</translation>
    </message>
    <message>
        <source>Not available on this desktop: new notes are only copied.</source>
        <translation>इस डेस्कटॉप पर उपलब्ध नहीं: नए नोट सिर्फ़ कॉपी होते हैं।</translation>
    </message>
    <message>
        <source>There are no notes to export.</source>
        <translation>एक्सपोर्ट करने के लिए कोई नोट नहीं है।</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 लिखा नहीं जा सका: %2</translation>
    </message>
</context>
<context>
    <name>EmbeddedRelay</name>
    <message>
        <source>Nothing answers at %1 and talvio-relay was not found to start there</source>
        <translation>%1 पर कोई जवाब नहीं दे रहा और वहाँ शुरू करने के लिए talvio-relay नहीं मिला</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>%1 शुरू नहीं हो सका: %2</translation>
    </message>
    <message>
        <source>Could not start the relay at %1: %2</source>
        <translation>%1 पर रिले शुरू नहीं हो सका: %2</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>उसने समय पर जवाब नहीं दिया</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>वह रुक गया</translation>
    </message>
</context>
<context>
    <name>ExampleBlock</name>
    <message>
        <source>Shows more or less of it</source>
        <translation>इसका ज़्यादा या कम हिस्सा दिखाता है</translation>
    </message>
</context>
<context>
    <name>ExpressionPolishAnimationView</name>
    <message>
        <source>Me and my friend was gonna go to the movies, but they was all sold out.</source>
        <translation>मैं और मेरा दोस्त पिक्चर जाने वाले थे, पर सब टिकट बिक गई थी।</translation>
    </message>
    <message>
        <source>My friend and I were going to go to the movies, but they were all sold out.</source>
        <translation>मैं और मेरा दोस्त फ़िल्म देखने जाने वाले थे, लेकिन सारे टिकट बिक चुके थे।</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The relay could not be reached</source>
        <translation>रिले तक नहीं पहुँचा जा सका</translation>
    </message>
    <message>
        <source>The relay did not answer in time</source>
        <translation>रिले ने समय पर जवाब नहीं दिया</translation>
    </message>
    <message>
        <source>The relay refused the recording</source>
        <translation>रिले ने रिकॉर्डिंग अस्वीकार की</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read</source>
        <translation>रिले का जवाब पढ़ा नहीं जा सका</translation>
    </message>
    <message>
        <source>No speech was recognised</source>
        <translation>कोई बोली नहीं पहचानी गई</translation>
    </message>
    <message>
        <source>Monthly limit reached</source>
        <translation>मासिक सीमा पूरी हुई</translation>
    </message>
    <message>
        <source>The recording could not be read</source>
        <translation>रिकॉर्डिंग पढ़ी नहीं जा सकी</translation>
    </message>
    <message>
        <source>The recording could not start</source>
        <translation>रिकॉर्डिंग शुरू नहीं हो सकी</translation>
    </message>
    <message>
        <source>The chat service did not answer</source>
        <translation>चैट सेवा ने जवाब नहीं दिया</translation>
    </message>
    <message>
        <source>The reply could not be spoken</source>
        <translation>जवाब बोला नहीं जा सका</translation>
    </message>
    <message>
        <source>The relay at %1 could not be reached. Check that it is running and that the network is up; the recording is kept and sent again when the relay answers.</source>
        <translation>%1 पर रिले तक नहीं पहुँचा जा सका। जाँचें कि वह चल रहा है और नेटवर्क चालू है; रिकॉर्डिंग रखी गई है और रिले के जवाब देने पर फिर से भेजी जाएगी।</translation>
    </message>
    <message>
        <source>The relay at %1 did not answer in time. The recording is kept and sent again when the relay answers.</source>
        <translation>%1 पर रिले ने समय पर जवाब नहीं दिया। रिकॉर्डिंग रखी गई है और रिले के जवाब देने पर फिर से भेजी जाएगी।</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording: “%1”. The recording is kept: retry it from the list.</source>
        <translation>रिले रिकॉर्डिंग का ट्रांसक्रिप्शन नहीं कर सका: &quot;%1&quot;। रिकॉर्डिंग रखी गई है: सूची से फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>The relay could not transcribe the recording. The recording is kept: retry it from the list.</source>
        <translation>रिले रिकॉर्डिंग का ट्रांसक्रिप्शन नहीं कर सका। रिकॉर्डिंग रखी गई है: सूची से फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>The relay&apos;s answer could not be read. The recording is kept: retry it from the list.</source>
        <translation>रिले का जवाब पढ़ा नहीं जा सका। रिकॉर्डिंग रखी गई है: सूची से फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>No speech was recognised in the recording. It is kept: retry or discard it from the list.</source>
        <translation>रिकॉर्डिंग में कोई बोली नहीं पहचानी गई। वह रखी गई है: सूची से फिर कोशिश करें या हटा दें।</translation>
    </message>
    <message>
        <source>The monthly limit of 1000 transcriptions has been reached; it starts afresh on %1. The recording is kept until then.</source>
        <translation>हर महीने 1000 ट्रांसक्रिप्शन की सीमा पूरी हो गई है; यह %1 को फिर शुरू होगी। तब तक रिकॉर्डिंग रखी गई है।</translation>
    </message>
    <message>
        <source>The recording could not be read: %1</source>
        <translation>रिकॉर्डिंग पढ़ी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>No microphone, or the recording could not start: %1</source>
        <translation>माइक्रोफ़ोन नहीं है, या रिकॉर्डिंग शुरू नहीं हो सकी: %1</translation>
    </message>
    <message>
        <source>The chat service did not answer: “%1”</source>
        <translation>चैट सेवा ने जवाब नहीं दिया: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The chat service did not answer (%1). The note keeps the transcript.</source>
        <translation>चैट सेवा ने जवाब नहीं दिया (%1)। नोट में ट्रांसक्रिप्ट रखा गया है।</translation>
    </message>
    <message>
        <source>The reply could not be spoken (%1). The note was made without speech.</source>
        <translation>जवाब बोला नहीं जा सका (%1)। नोट बिना आवाज़ के बनाया गया।</translation>
    </message>
    <message>
        <source>The relay is busy, retrying</source>
        <translation>रिले व्यस्त है, फिर से कोशिश की जा रही है</translation>
    </message>
    <message>
        <source>The relay at %1 is busy (“%2”), retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>%1 पर रिले व्यस्त है (&quot;%2&quot;), फिर से कोशिश की जा रही है: रिकॉर्डिंग रखी गई है और रिले के खाली होने पर फिर से भेजी जाएगी।</translation>
    </message>
    <message>
        <source>The relay at %1 is busy, retrying: the recording is kept and sent again when the relay has room.</source>
        <translation>%1 पर रिले व्यस्त है, फिर से कोशिश की जा रही है: रिकॉर्डिंग रखी गई है और रिले के खाली होने पर फिर से भेजी जाएगी।</translation>
    </message>
</context>
<context>
    <name>FailureBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback</source>
        <translation>प्रतिक्रिया</translation>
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
        <translation>इस ऐप को रेट करें</translation>
    </message>
    <message>
        <source>We use the Whisper and GPT API to implement all of the above features, so some voice and text information will be visible to the API provider. Aside from this, your records are only stored locally.</source>
        <translation>ऊपर की सभी सुविधाओं के लिए हम Whisper और GPT API का इस्तेमाल करते हैं, इसलिए कुछ आवाज़ और टेक्स्ट की जानकारी API प्रदाता को दिखेगी। इसके अलावा, आपके रिकॉर्ड सिर्फ़ आपके डिवाइस पर रहते हैं।</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>सब मिटाएँ</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>आवाज़ चलाएँ</translation>
    </message>
    <message>
        <source>Archive Sound</source>
        <translation>आवाज़ सहेजें</translation>
    </message>
    <message>
        <source>Copy new notes to the clipboard</source>
        <translation>नए नोट क्लिपबोर्ड पर कॉपी करें</translation>
    </message>
    <message>
        <source>Deletes every note, after a confirmation</source>
        <translation>पुष्टि के बाद सभी नोट हटाता है</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutPortal</name>
    <message>
        <source>Start/stop recording</source>
        <translation>रिकॉर्डिंग शुरू/बंद करें</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>कोई सेशन बस नहीं</translation>
    </message>
    <message>
        <source>the desktop portal has no global shortcuts</source>
        <translation>डेस्कटॉप पोर्टल में ग्लोबल शॉर्टकट नहीं हैं</translation>
    </message>
    <message>
        <source>the desktop portal made no shortcut session</source>
        <translation>डेस्कटॉप पोर्टल ने शॉर्टकट सेशन नहीं बनाया</translation>
    </message>
    <message>
        <source>the shortcut was declined</source>
        <translation>शॉर्टकट अस्वीकार कर दिया गया</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the shortcut</source>
        <translation>डेस्कटॉप पोर्टल ने शॉर्टकट नहीं जोड़ा</translation>
    </message>
</context>
<context>
    <name>ImportsModel</name>
    <message>
        <source>Waiting</source>
        <translation>प्रतीक्षा में</translation>
    </message>
</context>
<context>
    <name>ImportsView</name>
    <message>
        <source>Import audio…</source>
        <translation>ऑडियो इम्पोर्ट करें…</translation>
    </message>
    <message>
        <source>Audio and video files (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</source>
        <translation>ऑडियो और वीडियो फ़ाइलें (*.mp3 *.m4a *.wav *.ogg *.opus *.flac *.aac *.wma *.webm *.mp4 *.mkv *.mov)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>InterpretationSection</name>
    <message>
        <source>Q&amp;A Mode</source>
        <translation>सवाल-जवाब मोड</translation>
    </message>
    <message>
        <source>What was the Woodstock music festival in 1969 all about?</source>
        <translation>1969 का वुडस्टॉक संगीत उत्सव आख़िर किस बारे में था?</translation>
    </message>
    <message>
        <source>Simultaneous Interpretation</source>
        <translation>साथ-साथ अनुवाद</translation>
    </message>
    <message>
        <source>Turn on for auto-translation between selected languages and read aloud.</source>
        <translation>चुनी गई भाषाओं के बीच अपने-आप अनुवाद करने और ज़ोर से पढ़ने के लिए चालू करें।</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>लक्ष्य भाषा</translation>
    </message>
    <message>
        <source>Where is the restroom?</source>
        <translation>शौचालय कहाँ है?</translation>
    </message>
    <message>
        <source>¿Dónde está el baño?</source>
        <translation>¿Dónde está el baño?</translation>
    </message>
    <message>
        <source>Play the spoken sample</source>
        <translation>बोला गया नमूना चलाएँ</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>अंग्रेज़ी</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>चीनी</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>स्पेनिश</translation>
    </message>
    <message>
        <source>French</source>
        <translation>फ़्रेंच</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>इतालवी</translation>
    </message>
    <message>
        <source>German</source>
        <translation>जर्मन</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>जापानी</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>कोरियाई</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>अरबी</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>पुर्तगाली</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>हिन्दी</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>रूसी</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>इंडोनेशियाई</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>तुर्की</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>थाई</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>मलय</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>डच</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>स्वीडिश</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>पोलिश</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>डेनिश</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>फ़िनिश</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>वियतनामी</translation>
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
        <translation>भाषाएँ स्क्रॉल करें</translation>
    </message>
</context>
<context>
    <name>LegalLinksRow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>निजता नीति</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>उपयोग की शर्तें</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>आभार</translation>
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
        <translation>खोजें (Ctrl+F)</translation>
    </message>
    <message>
        <source>Import audio…</source>
        <translation>ऑडियो इम्पोर्ट करें…</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>सेटिंग</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message>
        <source>Delete the selected notes?</source>
        <translation>चुने गए नोट हटाएँ?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Shows the search field (Ctrl+F)</source>
        <translation>खोज फ़ील्ड दिखाता है (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>MessageBubbleView</name>
    <message>
        <source>✔️ Copied</source>
        <translation>✔️ कॉपी हो गया</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>पॉज़ करें</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <source>Copies the note&apos;s text</source>
        <translation>नोट का टेक्स्ट कॉपी करता है</translation>
    </message>
</context>
<context>
    <name>MoreAppsSection</name>
    <message>
        <source>More App by This Developer</source>
        <translation>इस डेवलपर के और ऐप</translation>
    </message>
</context>
<context>
    <name>NoteBubble</name>
    <message>
        <source>%1, then %2</source>
        <translation>%1, फिर %2</translation>
    </message>
    <message>
        <source>tags %1</source>
        <translation>टैग %1</translation>
    </message>
</context>
<context>
    <name>NoteColumn</name>
    <message>
        <source>Press + or Space to record</source>
        <translation>रिकॉर्ड करने के लिए + या Space दबाएँ</translation>
    </message>
    <message>
        <source>No note matches “%1”</source>
        <translation>&quot;%1&quot; से कोई नोट मेल नहीं खाता</translation>
    </message>
    <message>
        <source>No note has this tag</source>
        <translation>किसी नोट में यह टैग नहीं है</translation>
    </message>
    <message>
        <source>Scroll the notes</source>
        <translation>नोट स्क्रॉल करें</translation>
    </message>
</context>
<context>
    <name>NoteRow</name>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Enter shows the whole text, Space selects, Delete deletes</source>
        <translation>Enter पूरा टेक्स्ट दिखाता है, Space चुनता है, Delete हटाता है</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Show the whole text</source>
        <translation>पूरा टेक्स्ट दिखाएँ</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>कम दिखाएँ</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Voice to Text</source>
        <comment>title</comment>
        <translation>आवाज़ से टेक्स्ट</translation>
    </message>
    <message>
        <source>Easily transcribe your voice notes with our advanced speech recognition.</source>
        <comment>subTitle</comment>
        <translation>हमारी उन्नत वाक् पहचान से अपने वॉइस नोट आसानी से टेक्स्ट में बदलें।</translation>
    </message>
    <message>
        <source>Enable Microphone</source>
        <comment>buttonText</comment>
        <translation>माइक्रोफ़ोन चालू करें</translation>
    </message>
    <message>
        <source>Expression Polish</source>
        <comment>title</comment>
        <translation>भाषा निखारें</translation>
    </message>
    <message>
        <source>Transform your spoken language into elegant, grammatically correct written content.</source>
        <comment>subTitle</comment>
        <translation>अपनी बोली को सुंदर और व्याकरण की दृष्टि से सही लिखित टेक्स्ट में बदलें।</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>buttonText</comment>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Auto Translate</source>
        <comment>title</comment>
        <translation>अपने-आप अनुवाद</translation>
    </message>
    <message>
        <source>Translate your speech into another language and speak it out.</source>
        <comment>subTitle</comment>
        <translation>अपनी बात दूसरी भाषा में अनुवाद करें और उसे ज़ोर से सुनें।</translation>
    </message>
    <message>
        <source>Get Started</source>
        <comment>buttonText</comment>
        <translation>शुरू करें</translation>
    </message>
</context>
<context>
    <name>PendingRecordings</name>
    <message numerus="yes">
        <source>%1 of %n pieces done</source>
        <translation>
            <numerusform>पूरे हुए हिस्से: %1/%n</numerusform>
            <numerusform>पूरे हुए हिस्से: %1/%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>piece %1 of %n</source>
        <translation>
            <numerusform>%n में से हिस्सा %1</numerusform>
            <numerusform>%n में से हिस्सा %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingRow</name>
    <message>
        <source>%1, imported %2</source>
        <translation>%1, %2 को इम्पोर्ट किया गया</translation>
    </message>
    <message>
        <source>Recording of %1</source>
        <translation>%1 की रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Sending again… %1</source>
        <translation>फिर से भेजा जा रहा है… %1</translation>
    </message>
    <message>
        <source>Sending again…</source>
        <translation>फिर से भेजा जा रहा है…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>फिर कोशिश करें</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>हटा दें</translation>
    </message>
</context>
<context>
    <name>ProcessingView</name>
    <message>
        <source>Transcribing…</source>
        <translation>ट्रांसक्राइब हो रहा है…</translation>
    </message>
</context>
<context>
    <name>RecordControl</name>
    <message>
        <source>3-minute recording limit due to file size</source>
        <translation>फ़ाइल के आकार के कारण रिकॉर्डिंग की सीमा 3 मिनट है</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>छिपाएँ</translation>
    </message>
    <message>
        <source>Stop and transcribe (Space)</source>
        <translation>रोकें और ट्रांसक्राइब करें (Space)</translation>
    </message>
    <message>
        <source>Record (Space)</source>
        <translation>रिकॉर्ड करें (Space)</translation>
    </message>
    <message>
        <source>Hide the recording limit tip</source>
        <translation>रिकॉर्डिंग सीमा वाला सुझाव छिपाएँ</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>रिकॉर्डिंग रोकें</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Recording. Press to stop and transcribe.</source>
        <translation>रिकॉर्डिंग हो रही है। रोकने और ट्रांसक्राइब करने के लिए दबाएँ।</translation>
    </message>
    <message>
        <source>Starts a recording of up to 3 minutes; it becomes a note.</source>
        <translation>अधिकतम 3 मिनट की रिकॉर्डिंग शुरू करता है; यह एक नोट बन जाती है।</translation>
    </message>
</context>
<context>
    <name>RelayStatus</name>
    <message>
        <source>Speech in %1 is not recognised by this relay: see &quot;Transcription&quot; in the relay&apos;s README to add an engine for it.</source>
        <translation>यह रिले %1 में बोली नहीं पहचानता: इसके लिए इंजन जोड़ने हेतु रिले की README में &quot;Transcription&quot; देखें।</translation>
    </message>
    <message>
        <source>Needs a chat service, which this relay does not offer: set one up under &lt;a href=&quot;#chat-service&quot;&gt;Chat service&lt;/a&gt;.</source>
        <translation>चैट सेवा चाहिए, जो यह रिले नहीं देता: &lt;a href=&quot;#chat-service&quot;&gt;चैट सेवा&lt;/a&gt; में एक सेट करें।</translation>
    </message>
</context>
<context>
    <name>RemoteDesktopKeyboard</name>
    <message>
        <source>no session bus</source>
        <translation>कोई सेशन बस नहीं</translation>
    </message>
    <message>
        <source>the desktop portal offers no keyboard</source>
        <translation>डेस्कटॉप पोर्टल कीबोर्ड नहीं देता</translation>
    </message>
    <message>
        <source>the desktop portal made no remote desktop session</source>
        <translation>डेस्कटॉप पोर्टल ने रिमोट डेस्कटॉप सेशन नहीं बनाया</translation>
    </message>
    <message>
        <source>the keyboard was not granted</source>
        <translation>कीबोर्ड की अनुमति नहीं मिली</translation>
    </message>
    <message>
        <source>the remote desktop session was closed</source>
        <translation>रिमोट डेस्कटॉप सेशन बंद हो गया</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Search by voice</source>
        <translation>आवाज़ से खोजें</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Search notes</source>
        <translation>नोट खोजें</translation>
    </message>
    <message>
        <source>Closes the search and shows every note</source>
        <translation>खोज बंद करता है और सभी नोट दिखाता है</translation>
    </message>
</context>
<context>
    <name>SearchFilterBar</name>
    <message>
        <source>Showing notes with “%1”</source>
        <translation>&quot;%1&quot; वाले नोट दिखाए जा रहे हैं</translation>
    </message>
    <message>
        <source>Show all notes</source>
        <translation>सभी नोट दिखाएँ</translation>
    </message>
</context>
<context>
    <name>SelectionBar</name>
    <message>
        <source>Batch Copy</source>
        <translation>एक साथ कॉपी</translation>
    </message>
    <message>
        <source>Copy the selected notes (Ctrl+C)</source>
        <translation>चुने गए नोट कॉपी करें (Ctrl+C)</translation>
    </message>
    <message>
        <source>Batch Delete</source>
        <translation>एक साथ हटाएँ</translation>
    </message>
    <message>
        <source>Delete the selected notes (Delete)</source>
        <translation>चुने गए नोट हटाएँ (Delete)</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>woodstock_description</source>
        <translation>वुडस्टॉक एक संगीत उत्सव था, जो 15 से 18 अगस्त 1969 तक न्यूयॉर्क के बेथेल में एक डेयरी फ़ार्म पर हुआ। &quot;शांति और संगीत के तीन दिन&quot; के रूप में प्रचारित इस उत्सव में 4,00,000 से ज़्यादा लोग आए, जो आयोजकों की उम्मीद से कहीं ज़्यादा थे।
जिमी हेंड्रिक्स, जेनिस जॉप्लिन, द हू, सैंटाना और कई दूसरे कलाकारों ने बारिश, कीचड़ और खाने की कमी के बीच प्रस्तुति दी, फिर भी भीड़ ज़्यादातर शांत रही।
यह 1960 के दशक की प्रतिसंस्कृति का प्रतीक बन गया: शांति, समुदाय और आज़ादी के लिए एक पीढ़ी की उम्मीदें, और वियतनाम युद्ध का उसका विरोध।</translation>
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
        <translation>सेटिंग</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>TagFilterBar</name>
    <message>
        <source>Show all notes</source>
        <translation>सभी नोट दिखाएँ</translation>
    </message>
</context>
<context>
    <name>TalvioWindow</name>
    <message>
        <source>The relay address was not used: %1</source>
        <translation>रिले का पता इस्तेमाल नहीं हुआ: %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Record</source>
        <translation>रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Show Talvio</source>
        <translation>Talvio दिखाएँ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Talvio: recording</source>
        <translation>Talvio: रिकॉर्ड हो रहा है</translation>
    </message>
    <message>
        <source>Talvio: processing</source>
        <translation>Talvio: प्रोसेस हो रहा है</translation>
    </message>
</context>
<context>
    <name>UndoBar</name>
    <message>
        <source>Note deleted</source>
        <translation>नोट हटाया गया</translation>
    </message>
    <message>
        <source>%1 notes deleted</source>
        <translation>%1 नोट हटाए गए</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पहले जैसा करें</translation>
    </message>
    <message>
        <source>Brings back what was deleted (Ctrl+Z)</source>
        <translation>हटाई गई चीज़ें वापस लाता है (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>VoiceToTextAnimationView</name>
    <message>
        <source>I need to pick up groceries and drop off the dry cleaning before dinner tonight.</source>
        <translation>आज रात खाने से पहले मुझे किराने का सामान लेना है और कपड़े ड्राई क्लीनिंग में देने हैं।</translation>
    </message>
</context>
<context>
    <name>VoiceToggle</name>
    <message>
        <source>Female Voice</source>
        <translation>महिला आवाज़</translation>
    </message>
    <message>
        <source>Male Voice</source>
        <translation>पुरुष आवाज़</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>महिला आवाज़</translation>
    </message>
    <message>
        <source>Off: male voice</source>
        <translation>बंद: पुरुष आवाज़</translation>
    </message>
</context>
</TS>
