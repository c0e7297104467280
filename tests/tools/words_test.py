"""The shipped words keep the rules, and the checks that say so do catch a word that breaks them."""

import unittest

from tools.bake.jobs import BakeError
from tools.bake.words import captions, checks, dictionary, lexicon, pacing, sources


def stage(words, line=1):
    return sources.Stage(f"stages.txt:{line}", words.split(), "Topic", None)


class WordsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.languages = {code: sources.read_language(code) for code in sources.LANGUAGES}
        cls.lexicons = {code: lexicon.load(code) for code in sources.LANGUAGES}
        cls.glossary = dictionary.compile_glossary(cls.languages, cls.lexicons)

    def test_the_shipped_words_keep_every_rule(self):
        faults = checks.find_faults(self.languages, self.lexicons, sources.read_layouts(), self.glossary)
        self.assertEqual(list(faults), [])
        for code in sources.LANGUAGES:
            self.assertEqual(len(self.languages[code].groups), pacing.DESTINATIONS)

    def test_an_unfit_answer_is_named_with_its_line(self):
        for word, fault in [("ox", "too short"), ("damned", "blocked"), ("zzyzx", "not in the word list"),
                            ("whereas", "no definition"), ("larch", "given away")]:
            with self.subTest(word):
                (message,) = checks.check_word("stages.txt:7", word, "en", self.lexicons["en"], self.glossary)
                self.assertRegex(message, f"^stages.txt:7: '{word}' .*{fault}")

    def test_an_answer_may_not_hide_in_another(self):
        for words in ("rain train sun", "bus subway car", "cat cat dog"):
            with self.subTest(words):
                self.assertIn("can be read in", next(checks.check_board(stage(words))))

    def test_an_answer_rests_for_thirty_stages(self):
        def faults(stages_between):
            fillers = [stage(f"filler{number}") for number in range(stages_between)]
            return list(checks.check_sequence([stage("cat dog"), *fillers, stage("cat cow", line=99)]))

        self.assertEqual(faults(29), ["stages.txt:99: 'cat' was an answer only 30 stages ago"])
        self.assertEqual(faults(30), [])

    def test_the_journey_climbs_gently(self):
        def group(sizes, line):
            return sources.Section(f"stages.txt:{line}", "Place", [stage(" ".join(f"w{n}" for n in range(size)))
                                                                   for size in sizes])

        def faults(*groups):
            language = sources.Language("en", list(groups), [], [], {})
            return list(checks.check_rise(language))

        self.assertEqual(faults(group([3, 4], 1), group([4, 5], 20)), [])
        self.assertRegex(faults(group([4, 4], 1))[0], "^stages.txt:1: the first stage should have 3")
        self.assertEqual(faults(group([3, 7], 1), group([3, 4], 20)),
                         ["stages.txt:20: 3.5 answers a stage, after 5.0 in the destination before"])
        long_words = sources.Section("stages.txt:1", "Place", [stage("cat elephant mountain")])
        self.assertRegex(faults(long_words)[0], "too many answers of 8 letters")

    def test_a_malformed_line_is_named(self):
        with self.assertRaisesRegex(BakeError, "^stages.txt:3: expected"):
            sources.parse_stage(sources.Line("stages.txt:3", "cat dog fish"))

    def test_an_indented_line_gives_the_languages_that_no_puzzle_writes(self):
        def language(code, topic, english, cells):
            where = f"{code}/stages.txt:2"
            group = sources.Section(where, "Town", [sources.Stage(where, ["cat"], topic, english)],
                                    [cells and sources.Line(f"{code}/stages.txt:3", cells, True)])
            return sources.Language(code, [group], [], [], {})

        twelve = " | ".join(f"t{number}" for number in range(12))
        lines = captions.caption_lines({"en": language("en", "Pets", None, twelve + " | t12"),
                                        "kr": language("kr", "동물", "Animals", twelve)})
        self.assertIn("topic_en_1.kr = t0", lines)
        self.assertIn("topic_en_1.it = t12", lines)
        self.assertIn("topic_kr_1.kr = 동물", lines)
        self.assertIn("topic_kr_1.zh = t0", lines)  # Korean is written on the line itself
        for cells in (twelve, twelve + " | "):
            with self.subTest(cells):
                with self.assertRaisesRegex(BakeError, r"^en/stages.txt:3: expected 13 texts, in this order: kr \| zh"):
                    captions.caption_lines({"en": language("en", "Pets", None, cells)})
        with self.assertRaisesRegex(BakeError, r"^en/stages.txt:2: topic_en_1 needs an indented line"):
            captions.caption_lines({"en": language("en", "Pets", None, None)})

    def test_a_story_line_numbers_its_answers_from_zero(self):
        line = sources.parse_story_line(sources.Line("story.txt:1", "Z: [Shall] we go [home]?"))
        self.assertEqual((line.speaker, line.answers), (1, ["shall", "home"]))
        self.assertEqual((line.sentence, line.template), ("Shall we go home?", "{0} we go {1}?"))

    def test_ordinary_words_count_as_bonus_words(self):
        for code, words in {"en": "colour spices walked", "fr": "été mangeons pédale", "kr": "학교 아이"}.items():
            self.assertEqual(set(words.split()) - self.lexicons[code].words, set())

    def test_offensive_words_do_not_count(self):
        for code, words in {"en": "bitches golliwog pimps", "fr": "merdes chiait youtre", "kr": "병신 호래자식"}.items():
            self.assertEqual(set(words.split()) & self.lexicons[code].words, set())

    def test_an_answer_keeps_our_senses_but_only_the_first_of_wordnet(self):
        for word, senses in [("bark", 2), ("ripple", 1), ("plant", 2)]:  # ours, an answer, a bonus word
            self.assertEqual(len(self.glossary.english[word].definitions), senses, word)

    def test_a_form_of_a_word_is_defined_by_its_head_word(self):
        for form, head in [("mice", "mouse"), ("happier", "happy"), ("cherries", "cherry")]:
            self.assertEqual(self.glossary.english[form], self.glossary.english[head])
        self.assertEqual(self.glossary.counterparts["chevaux"], "horse")


if __name__ == "__main__":
    unittest.main()
