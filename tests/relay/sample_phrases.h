/*
 * A fixed table of sample sentences, one row per language. Each row holds two speech voice
 * identifiers and a sentence in that language. The header has no lookup code: callers walk
 * kSamplePhrases and read the fields they need.
 */
#pragma once

// One sentence of about 100 characters per language of the catalogue, keyed by the female voice.
// Used to check the built-in speech engine in every language and to time it.
struct SamplePhrase {
    // The language's name in English, used as a plain label for the row.
    const char *language;
    // Both voice identifiers of a row start with the same language-region part, for example en-US
    // for English and zh-CN for Chinese.
    const char *femaleVoice;
    const char *maleVoice;
    // The sentence, written in the row's own language and script. Chinese, Japanese and Thai rows
    // have few or no spaces between words.
    const char *text;
};

// inline constexpr gives one compile-time array shared by every file that includes this header.
// Its size, 22 rows, comes from the initializer, so adding a row needs no other change here. Long
// sentences span adjacent literals, which the compiler joins into one null-terminated string per
// row.
inline constexpr SamplePhrase kSamplePhrases[] = {
    {"English", "en-US-JennyNeural", "en-US-DavisNeural",
     "The weather is lovely today, so we are going for a long walk in the park before dinner."},
    {"Chinese", "zh-CN-XiaoxiaoNeural", "zh-CN-YunxiNeural",
     "今天天气很好，我们打算晚饭前去公园散步，然后在湖边喝杯茶，再慢慢走回家休息。明天我们还要早起"
     "去上班，所以今晚早点睡觉。"},
    {"Spanish", "es-ES-LaiaNeural", "es-ES-AlvaroNeural",
     "Hoy hace un tiempo estupendo, así que vamos a dar un largo paseo por el parque antes de "
     "cenar."},
    {"French", "fr-FR-BrigitteNeural", "fr-FR-AlainNeural",
     "Il fait très beau aujourd'hui, alors nous allons faire une longue promenade avant le dîner."},
    {"Italian", "it-IT-FiammaNeural", "it-IT-BenignoNeural",
     "Oggi il tempo è bellissimo, quindi faremo una lunga passeggiata nel parco prima di cena."},
    {"German", "de-DE-ElkeNeural", "de-DE-ConradNeural",
     "Heute ist das Wetter herrlich, deshalb machen wir vor dem Abendessen einen langen "
     "Spaziergang."},
    {"Japanese", "ja-JP-MayuNeural", "ja-JP-DaichiNeural",
     "今日はとても良い天気なので、夕食の前に公園を長く散歩して、湖のそばでお茶を飲んでから、ゆっく"
     "り家に帰るつもりです。"},
    {"Korean", "ko-KR-SoonBokNeural", "ko-KR-BongJinNeural",
     "오늘은 날씨가 정말 좋아서 저녁 식사 전에 공원에서 오래 산책을 하고 호숫가에서 차를 마신 다음 "
     "천천히 집에 돌아갈 거예요."},
    {"Arabic", "ar-SA-HodaNeural", "ar-SA-HamedNeural",
     "الطقس جميل جدا اليوم، لذلك سنذهب في نزهة طويلة في الحديقة قبل العشاء ثم نعود إلى البيت."},
    {"Portuguese", "pt-BR-ElzaNeural", "pt-BR-DonatoNeural",
     "O tempo está lindo hoje, então vamos fazer uma longa caminhada no parque antes do jantar."},
    {"Hindi", "hi-IN-SwaraNeural", "hi-IN-MadhurNeural",
     "आज मौसम बहुत अच्छा है, इसलिए हम रात के खाने से पहले पार्क में लंबी सैर करने जा रहे हैं।"},
    {"Russian", "ru-RU-DariyaNeural", "ru-RU-DmitryNeural",
     "Сегодня прекрасная погода, поэтому перед ужином мы пойдём на долгую прогулку в парк у "
     "озера."},
    {"Indonesian", "id-ID-GadisNeural", "id-ID-ArdiNeural",
     "Cuaca hari ini sangat indah, jadi kami akan berjalan-jalan lama di taman sebelum makan "
     "malam."},
    {"Turkish", "tr-TR-SevinNeural", "tr-TR-AnilNeural",
     "Bugün hava çok güzel, bu yüzden akşam yemeğinden önce parkta uzun bir yürüyüşe çıkacağız."},
    {"Thai", "th-TH-PremwadeeNeural", "th-TH-AkkaratNeural",
     "วันนี้อากาศดีมาก เราจึงจะไปเดินเล่นในสวนสาธารณะนานๆ ก่อนอาหารเย็น แล้วค่อยกลับบ้านพักผ่อน"},
    {"Malay", "ms-MY-OsmanNeural", "ms-MY-IsmailNeural",
     "Cuaca hari ini sangat baik, jadi kami akan berjalan lama di taman sebelum makan malam "
     "nanti."},
    {"Dutch", "nl-NL-ColetteNeural", "nl-NL-MaartenNeural",
     "Het weer is vandaag heerlijk, dus we gaan voor het avondeten een lange wandeling in het park "
     "maken."},
    {"Swedish", "sv-SE-HilleviNeural", "sv-SE-MikaelNeural",
     "Vädret är underbart i dag, så vi ska ta en lång promenad i parken innan vi äter middag."},
    {"Polish", "pl-PL-ZofiaNeural", "pl-PL-AndrzejNeural",
     "Dzisiaj pogoda jest piękna, więc przed kolacją pójdziemy na długi spacer po parku nad "
     "jeziorem."},
    {"Danish", "da-DK-ChristelNeural", "da-DK-JeppeNeural",
     "Vejret er dejligt i dag, så vi skal på en lang gåtur i parken, før vi spiser aftensmad."},
    {"Finnish", "fi-FI-SelmaNeural", "fi-FI-HeikkiNeural",
     "Tänään on ihana sää, joten lähdemme pitkälle kävelylle puistoon ennen illallista järven "
     "rannalle."},
    {"Vietnamese", "vi-VN-HoaiMyNeural", "vi-VN-NamMinhNeural",
     "Hôm nay thời tiết rất đẹp, nên chúng tôi sẽ đi dạo thật lâu trong công viên trước bữa tối."},
};
