// Expected prompts for N = "Japanese", F = "English", T = "Hello world",
// O = "Hello (world)。", written out piece by piece from the prompt templates.
#pragma once

// One expected prompt: a row name and the exact text the prompt templates must produce for it.
struct ExpectedPrompt {
    // Names the case the text belongs to.
    const char *row;
    // Compared character for character, so the leading spaces and blank lines of the
    // interpretation row, the doubled space before "Japanese" and the absent space in
    // "sentence.My" are all part of what is expected.
    const char *text;
};

// Seven entries; inline lets every translation unit that includes the header share one array. The
// answer row embeds O followed by a question mark, giving "Hello (world)。?"; every other row
// embeds T. N appears in the interpretation, answer and topic rows, F in the translation and
// interpretation rows.
inline const ExpectedPrompt expectedPrompts[] = {
    {"translation",
     "I want you to act as a translation expert, spelling corrector and improver. I will speak to you in any language and you will translate it to English, and optimize the sentence.My sentence is delimited by triple backticks:\n ```Hello world```\nYou should only reply with the result; do not provide explanations."},
    {"translation, improving",
     "I want you to act as a translation expert, spelling corrector and improver. I will speak to you in any language and you will translate it to English, and optimize the sentence.Please make the verbal sentences more fluent, smooth, and well-composed written text, while preserving the original meaning.My sentence is delimited by triple backticks:\n ```Hello world```\nYou should only reply with the result; do not provide explanations."},
    {"interpretation",
     "    \nI want you to act as an expert translator who is fluent in  Japanese and English. My input sentence is delimited by triple backticks:\n ```Hello world```\n\n\n1.Detect the language of my input sentence, it should be Japanese or English.\n2.Define the translation target language, if input language is Japanese, then target language is English. If is English, then target language is Japanese.\n3.Please translate my input sentence into target language.\n\nYour response should be formatted as a single JSON format with the following keys: `inputLanguageName`, `targetLanguageName`,`translationResult`, do not explain."},
    {"polish with topic",
     "My input sentence is delimited by triple backticks:\n ```Hello world```\n\nI'd like you to serve as a spelling and sentence improvement expert. I expect you to first detect the input language, transform the input sentence into more fluent, smooth, and well-composed written text, while preserving the original language and meaning.\nThen, please analyze the input sentence and identify the most relevant topic related to its content in input language, your topic item should be one word long, do not explain.\nYour response should be formatted as a single JSON format with the following keys: `languageName`, `improvedResult`, `hashtag`, do not explain."},
    {"polish",
     "I'd like you to serve as a spelling and sentence improvement expert. I expect you to first detect the input language, transform the input sentence into more fluent, smooth, and well-composed written text, while preserving the original language and meaning. My sentence is delimited by triple backticks:\n ```Hello world```\nIf the sentence is already perfect, please return the original sentence; do not provide explanations. Your response should be formatted as a single JSON format with the following keys: `languageName`, `improvedResult`"},
    {"answer",
     "In Japanese, please give your answer to the following question delimited by triple backticks: ```Hello (world)。?``` Keep the answer specific and concise in less than 80 words. Respond unsure if not sure about the answer."},
    {"topic",
     "Given sentence delimited by triple backticks:\n ```Hello world```\n\n\nPlease analyze the given sentence and identify the most relevant topic related to its content in Japanese.\nYour response should be a topic item that should be one word long, do not explain."},
};
