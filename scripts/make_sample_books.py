#!/usr/bin/env python3
"""Writes the sample word books of data/Shelf/Class0.

    scripts/make_sample_books.py            # rewrite the books
    scripts/make_sample_books.py --check    # exit 1 when a book is out of date
    scripts/make_sample_books.py --annotate build/bin/miraku
                                            # rewrite, then read every phrase and
                                            # word afresh with the engine

Each folder gets books with Japanese meanings and with English meanings:
bookA everyday phrases (vocabulary building) and situations to answer in
Vietnamese (composition), bookG fill-in-the-blank grammar questions, bookS
basic words. Word-book files are UTF-16 LE with byte-order mark, CR LF after every
line; three header lines (title, group, question type), then one line per word
with six quoted fields: Vietnamese, IPA (or the question text), Kana, meaning,
note, result mark.

The IPA and Kana fields of the phrase and word books (and the Kana of the
grammar books) are left empty here and are filled from the pronunciation
engine with `miraku book annotate`. Running this script again keeps the
readings already in a book for every word whose Vietnamese and meaning are
unchanged, so only new or changed words need annotating again.

All Vietnamese is written with precomposed letters (NFC); the script refuses
decomposed text.
"""
import argparse
import pathlib
import subprocess
import sys
import unicodedata

ROOT = pathlib.Path(__file__).resolve().parent.parent
SHELF = ROOT / "data" / "Shelf" / "Class0"

# (Vietnamese, Japanese meaning, English meaning)
PHRASES = [
    ("Xin chào.", "こんにちは。", "Hello."),
    ("Chào anh.", "（年上の男性に）こんにちは。", "Hello. (to a man a little older than you)"),
    ("Chào chị.", "（年上の女性に）こんにちは。", "Hello. (to a woman a little older than you)"),
    ("Bạn có khỏe không?", "お元気ですか。", "How are you?"),
    ("Tôi khỏe, cảm ơn.", "元気です、ありがとう。", "I'm fine, thank you."),
    ("Cảm ơn bạn.", "ありがとう。", "Thank you."),
    ("Cảm ơn nhiều.", "どうもありがとうございます。", "Thank you very much."),
    ("Không có gì.", "どういたしまして。", "You're welcome."),
    ("Xin lỗi.", "すみません。", "I'm sorry. / Excuse me."),
    ("Không sao.", "大丈夫です。", "It's all right."),
    ("Tạm biệt.", "さようなら。", "Goodbye."),
    ("Hẹn gặp lại.", "また会いましょう。", "See you again."),
    ("Rất vui được gặp bạn.", "お会いできてうれしいです。", "Nice to meet you."),
    ("Bạn tên là gì?", "お名前は何ですか。", "What is your name?"),
    ("Tôi tên là Hoa.", "私の名前はホアです。", "My name is Hoa."),
    ("Tôi là người Nhật.", "私は日本人です。", "I am Japanese."),
    ("Bạn là người nước nào?", "どちらの国の方ですか。", "Which country are you from?"),
    ("Bạn bao nhiêu tuổi?", "何歳ですか。", "How old are you?"),
    ("Tôi không hiểu.", "わかりません。", "I don't understand."),
    ("Xin nói chậm một chút.", "もう少しゆっくり話してください。", "Please speak a little more slowly."),
    ("Bạn nói lại được không?", "もう一度言っていただけますか。", "Could you say that again?"),
    ("Cái này là cái gì?", "これは何ですか。", "What is this?"),
    ("Cái này bao nhiêu tiền?", "これはいくらですか。", "How much is this?"),
    ("Đắt quá!", "高すぎます。", "That's too expensive!"),
    ("Bớt một chút được không?", "少し安くしてもらえますか。", "Can you make it a little cheaper?"),
    ("Nhà vệ sinh ở đâu?", "トイレはどこですか。", "Where is the toilet?"),
    ("Tôi muốn đi đến sân bay.", "空港へ行きたいです。", "I want to go to the airport."),
    ("Cho tôi một ly cà phê sữa đá.", "アイスミルクコーヒーを一杯ください。",
     "An iced coffee with milk, please."),
    ("Cho tôi xem thực đơn.", "メニューを見せてください。", "Please show me the menu."),
    ("Cho tôi tính tiền.", "お会計をお願いします。", "The bill, please."),
    ("Ngon quá!", "とてもおいしいです。", "It's delicious!"),
    ("Bây giờ là mấy giờ?", "今何時ですか。", "What time is it now?"),
    ("Hôm nay là thứ mấy?", "今日は何曜日ですか。", "What day of the week is it today?"),
    ("Tôi đang học tiếng Việt.", "私はベトナム語を勉強しています。", "I am learning Vietnamese."),
    ("Bạn có nói được tiếng Anh không?", "英語を話せますか。", "Can you speak English?"),
    ("Chúc ngủ ngon.", "おやすみなさい。", "Good night."),
    ("Chúc mừng năm mới!", "新年おめでとうございます。", "Happy New Year!"),
    ("Giúp tôi với!", "助けてください。", "Help me, please!"),
    ("Vâng.", "はい。", "Yes."),
    ("Không, cảm ơn.", "いいえ、結構です。", "No, thank you."),
]

# Composition: (answer, Japanese direction, English direction); the meaning
# comes from PHRASES.
SITUATIONS = [
    ("Rất vui được gặp bạn.", "初めて会った人に、会えてうれしいと伝えましょう。",
     "Tell someone you have just met that you are glad to meet them."),
    ("Bạn tên là gì?", "相手の名前を尋ねましょう。", "Ask someone's name."),
    ("Tôi tên là Hoa.", "自分の名前（ホア）を伝えましょう。", "Tell someone that your name is Hoa."),
    ("Không có gì.", "お礼を言われたので、返事をしましょう。", "Someone has thanked you: answer."),
    ("Tôi không hiểu.", "相手の言うことがわからないと伝えましょう。",
     "Say that you do not understand."),
    ("Xin nói chậm một chút.", "相手の話が速すぎます。ゆっくり話してもらいましょう。",
     "The other person speaks too fast: ask them to speak more slowly."),
    ("Bạn nói lại được không?", "もう一度言ってもらいましょう。", "Ask someone to say it again."),
    ("Cái này bao nhiêu tiền?", "店で品物の値段を尋ねましょう。", "Ask the price of an item in a shop."),
    ("Đắt quá!", "値段が高すぎると伝えましょう。", "Say that the price is too high."),
    ("Nhà vệ sinh ở đâu?", "トイレの場所を尋ねましょう。", "Ask where the toilet is."),
    ("Cho tôi xem thực đơn.", "レストランでメニューを頼みましょう。",
     "Ask for the menu in a restaurant."),
    ("Ngon quá!", "料理がとてもおいしいと伝えましょう。", "Say that the food is delicious."),
    ("Cho tôi tính tiền.", "食事が終わりました。会計を頼みましょう。",
     "You have finished your meal: ask for the bill."),
    ("Bây giờ là mấy giờ?", "今何時か尋ねましょう。", "Ask what time it is."),
    ("Chúc ngủ ngon.", "寝る前のあいさつをしましょう。", "Say good night."),
    ("Chúc mừng năm mới!", "新年のあいさつをしましょう。", "Wish someone a happy New Year."),
]

# (question with a blank, answer, Japanese meaning, English meaning,
#  Japanese note, English note)
GRAMMAR = [
    ("Tôi ___ sinh viên.", "là", "私は学生です。", "I am a student.",
     "là：「AはBです」と名詞をつなぐ。", "là links two nouns: A is B."),
    ("Bạn ___ khỏe không?", "có", "お元気ですか。", "Are you well?",
     "có ～ không?：「～ですか」と尋ねる疑問文。", "có ... không? makes a yes-no question."),
    ("Tôi ___ hiểu.", "không", "私はわかりません。", "I don't understand.",
     "không＋動詞：否定「～しない」。", "không before a verb makes it negative."),
    ("Hôm qua tôi ___ đi Hà Nội.", "đã", "昨日私はハノイへ行きました。",
     "Yesterday I went to Hanoi.",
     "đã＋動詞：過去「～した」。", "đã before a verb marks the past."),
    ("Ngày mai tôi ___ đi làm.", "sẽ", "明日私は仕事に行きます。", "Tomorrow I will go to work.",
     "sẽ＋動詞：未来「～するつもりだ」。", "sẽ before a verb marks the future."),
    ("Tôi ___ ăn cơm.", "đang", "私はご飯を食べているところです。", "I am having a meal.",
     "đang＋動詞：進行「～している」。", "đang before a verb: the action is going on now."),
    ("Bạn đã ăn cơm ___?", "chưa", "もうご飯を食べましたか。", "Have you eaten yet?",
     "đã ～ chưa?：「もう～しましたか」。", "đã ... chưa? asks whether something has happened yet."),
    ("Tôi ăn cơm ___.", "rồi", "私はもうご飯を食べました。", "I have already eaten.",
     "文末の rồi：完了「もう～した」。", "rồi at the end of a sentence: already done."),
    ("Cái này ___ tiền?", "bao nhiêu", "これはいくらですか。", "How much is this?",
     "bao nhiêu：数や量を尋ねる「いくつ、いくら」。", "bao nhiêu asks for a number or an amount."),
    ("Nhà vệ sinh ở ___?", "đâu", "トイレはどこですか。", "Where is the toilet?",
     "ở đâu：「どこに」。", "ở đâu asks where something is."),
    ("Anh ấy cao ___ tôi.", "hơn", "彼は私より背が高いです。", "He is taller than me.",
     "形容詞＋hơn：比較「～より…だ」。", "adjective + hơn makes a comparison."),
    ("Món này ngon ___!", "quá", "この料理はとてもおいしいです。", "This dish is so delicious!",
     "形容詞＋quá：感嘆「とても～だ」。", "adjective + quá: so ...! (an exclamation)"),
    ("Tôi có hai ___ mèo.", "con", "私は猫を二匹飼っています。", "I have two cats.",
     "con：動物を数える類別詞。", "con is the classifier for animals."),
    ("Tôi muốn mua một ___ áo.", "cái", "私は服を一着買いたいです。", "I want to buy a shirt.",
     "cái：物を数える類別詞。", "cái is the classifier for things."),
    ("Bạn có nói ___ tiếng Việt không?", "được", "あなたはベトナム語が話せますか。",
     "Can you speak Vietnamese?",
     "動詞＋được：可能「～できる」。", "verb + được: to be able to do it."),
    ("Tôi ___ đi du lịch Việt Nam.", "muốn", "私はベトナムへ旅行に行きたいです。",
     "I want to travel to Vietnam.",
     "muốn＋動詞：願望「～したい」。", "muốn + verb: to want to do it."),
    ("___ trời mưa nên tôi ở nhà.", "Vì", "雨が降っているので、私は家にいます。",
     "Because it is raining, I am staying at home.",
     "vì ～ nên …：理由「～なので…」。", "vì ... nên ...: because ..., so ..."),
    ("Tôi thích cà phê ___ không thích trà.", "nhưng",
     "私はコーヒーが好きですが、お茶は好きではありません。",
     "I like coffee, but I don't like tea.",
     "nhưng：逆接「しかし、～が」。", "nhưng means but."),
    ("Bạn muốn uống trà ___ cà phê?", "hay", "お茶とコーヒー、どちらを飲みたいですか。",
     "Would you like tea or coffee?",
     "疑問文の hay：「それとも」。", "hay means or in a question."),
    ("Quyển sách ___ là của tôi.", "này", "この本は私のです。", "This book is mine.",
     "名詞＋này：「この～」。", "noun + này: this ..."),
    ("Chị ấy ___ đẹp.", "rất", "彼女はとてもきれいです。", "She is very beautiful.",
     "rất＋形容詞：「とても～」。", "rất before an adjective: very."),
]

# (Vietnamese, Japanese meaning, English meaning)
WORDS = [
    # people
    ("tôi", "私", "I, me"),
    ("bạn", "友達、あなた", "friend; you"),
    ("anh", "兄、（年上の男性に）あなた", "older brother; you (to a man)"),
    ("chị", "姉、（年上の女性に）あなた", "older sister; you (to a woman)"),
    ("em", "弟、妹、（年下の人に）あなた", "younger brother or sister; you (to a younger person)"),
    ("ông", "祖父、（年配の男性に）あなた", "grandfather; you (to an elderly man)"),
    ("bà", "祖母、（年配の女性に）あなた", "grandmother; you (to an elderly woman)"),
    ("người", "人", "person, people"),
    ("bố", "父", "father"),
    ("mẹ", "母", "mother"),
    ("con", "子ども", "child"),
    ("gia đình", "家族", "family"),
    ("bạn bè", "友人たち", "friends"),
    ("thầy giáo", "（男性の）先生", "teacher (man)"),
    ("cô giáo", "（女性の）先生", "teacher (woman)"),
    ("học sinh", "生徒", "pupil"),
    ("sinh viên", "大学生", "university student"),
    ("bác sĩ", "医者", "doctor"),
    # numbers
    ("một", "一", "one"),
    ("hai", "二", "two"),
    ("ba", "三", "three"),
    ("bốn", "四", "four"),
    ("năm", "五、年", "five; year"),
    ("sáu", "六", "six"),
    ("bảy", "七", "seven"),
    ("tám", "八", "eight"),
    ("chín", "九", "nine"),
    ("mười", "十", "ten"),
    ("trăm", "百", "hundred"),
    ("nghìn", "千", "thousand"),
    # time
    ("ngày", "日", "day"),
    ("tháng", "月", "month"),
    ("tuần", "週", "week"),
    ("giờ", "時、時間", "hour; o'clock"),
    ("hôm nay", "今日", "today"),
    ("hôm qua", "昨日", "yesterday"),
    ("ngày mai", "明日", "tomorrow"),
    ("bây giờ", "今", "now"),
    ("buổi sáng", "朝", "morning"),
    ("buổi tối", "夜、晩", "evening"),
    # places
    ("nhà", "家", "house, home"),
    ("trường học", "学校", "school"),
    ("chợ", "市場", "market"),
    ("bệnh viện", "病院", "hospital"),
    ("nhà hàng", "レストラン", "restaurant"),
    ("khách sạn", "ホテル", "hotel"),
    ("sân bay", "空港", "airport"),
    ("ngân hàng", "銀行", "bank"),
    ("công ty", "会社", "company"),
    ("thành phố", "都市、市", "city"),
    ("đường", "道", "road, street"),
    ("nước", "水、国", "water; country"),
    # food and drink
    ("cơm", "ご飯、食事", "cooked rice; meal"),
    ("phở", "フォー（米粉の麺）", "pho (rice noodle soup)"),
    ("bánh mì", "パン", "bread"),
    ("cà phê", "コーヒー", "coffee"),
    ("trà", "お茶", "tea"),
    ("sữa", "牛乳", "milk"),
    ("thịt", "肉", "meat"),
    ("cá", "魚", "fish"),
    ("gà", "鶏、鶏肉", "chicken"),
    ("rau", "野菜", "vegetables"),
    ("hoa quả", "果物", "fruit"),
    ("trứng", "卵", "egg"),
    ("muối", "塩", "salt"),
    ("bia", "ビール", "beer"),
    # verbs
    ("ăn", "食べる", "to eat"),
    ("uống", "飲む", "to drink"),
    ("đi", "行く", "to go"),
    ("đến", "来る、着く", "to come, to arrive"),
    ("về", "帰る", "to go back, to return"),
    ("ngủ", "寝る", "to sleep"),
    ("học", "学ぶ、勉強する", "to study, to learn"),
    ("làm", "する、働く", "to do, to work"),
    ("nói", "話す", "to speak"),
    ("nghe", "聞く", "to listen, to hear"),
    ("đọc", "読む", "to read"),
    ("viết", "書く", "to write"),
    ("xem", "見る", "to watch, to look at"),
    ("mua", "買う", "to buy"),
    ("bán", "売る", "to sell"),
    ("thích", "好きだ", "to like"),
    ("yêu", "愛する", "to love"),
    ("biết", "知っている", "to know"),
    ("hiểu", "わかる、理解する", "to understand"),
    ("muốn", "～したい、欲しい", "to want"),
    ("chờ", "待つ", "to wait"),
    ("gặp", "会う", "to meet"),
    ("chơi", "遊ぶ", "to play"),
    ("mở", "開ける", "to open"),
    ("đóng", "閉める", "to close"),
    ("giúp", "手伝う、助ける", "to help"),
    ("có", "ある、持っている", "to have; there is"),
    ("là", "～である", "to be"),
    # adjectives
    ("tốt", "良い", "good"),
    ("đẹp", "美しい、きれいな", "beautiful"),
    ("lớn", "大きい", "big"),
    ("nhỏ", "小さい", "small"),
    ("nóng", "暑い、熱い", "hot"),
    ("lạnh", "寒い、冷たい", "cold"),
    ("mới", "新しい", "new"),
    ("cũ", "古い", "old (of things)"),
    ("nhiều", "多い", "many, much"),
    ("ít", "少ない", "few, little"),
    ("ngon", "おいしい", "delicious"),
    ("đắt", "（値段が）高い", "expensive"),
    ("rẻ", "安い", "cheap"),
    ("nhanh", "速い", "fast"),
    ("chậm", "遅い", "slow"),
    ("vui", "楽しい、うれしい", "happy, fun"),
    ("buồn", "悲しい", "sad"),
    ("khỏe", "元気な", "well, healthy"),
    ("mệt", "疲れた", "tired"),
    ("dễ", "易しい", "easy"),
    ("khó", "難しい", "difficult"),
    ("cao", "高い、背が高い", "high, tall"),
    # things and weather
    ("sách", "本", "book"),
    ("bút", "ペン", "pen"),
    ("điện thoại", "電話", "telephone"),
    ("tiền", "お金", "money"),
    ("xe máy", "バイク", "motorbike"),
    ("xe đạp", "自転車", "bicycle"),
    ("áo", "上着、服", "shirt, jacket"),
    ("quần", "ズボン", "trousers"),
    ("trời", "空、天気", "sky; weather"),
    ("mưa", "雨、雨が降る", "rain; to rain"),
    # colours
    ("đỏ", "赤い", "red"),
    ("xanh", "青い、緑の", "blue, green"),
    ("trắng", "白い", "white"),
    ("đen", "黒い", "black"),
    ("vàng", "黄色い", "yellow"),
    # question words
    ("gì", "何", "what"),
    ("ai", "誰", "who"),
    ("đâu", "どこ", "where"),
    ("bao giờ", "いつ", "when"),
    ("tại sao", "なぜ", "why"),
    ("thế nào", "どのように", "how"),
]

VB = ("単語理解", "Vocabulary_Building")
FB = ("空欄補充", "Fill_in_the_Blank")
CO = ("作文問題", "Composition")


def book(title, group, qtype, entries):
    """A word book: its header and its six-field entries."""
    return (title, group, qtype, entries)


def book_bytes(path, title, group, qtype, entries):
    """The bytes of one word book, keeping the readings already in `path`."""
    lines = [title, group, qtype]
    entries = keep_readings(entries, path)
    for entry in entries:
        assert len(entry) == 6
        for field in entry:
            if '"' in field or "\r" in field or "\n" in field:
                sys.exit(f"field needs encoding: {field!r}")
        lines.append(",".join(f'"{field}"' for field in entry))
    return b"\xff\xfe" + "".join(l + "\r\n" for l in lines).encode("utf-16-le")


def existing_readings(path):
    """{(Vietnamese, meaning): (IPA, Kana)} of the words already in a book."""
    if not path.exists():
        return {}
    text = path.read_bytes()[2:].decode("utf-16-le", errors="replace")
    readings = {}
    for line in text.split("\r\n")[3:]:
        fields = line[1:-1].split('","') if line.startswith('"') else []
        if len(fields) == 6:
            readings[(fields[0], fields[3])] = (fields[1], fields[2])
    return readings


def keep_readings(entries, path):
    """Fills empty IPA and Kana fields from the readings already in the book."""
    old = existing_readings(path)
    kept = []
    for v, ipa, kana, meaning, note, sub in entries:
        old_ipa, old_kana = old.get((v, meaning), ("", ""))
        kept.append((v, ipa or old_ipa, kana or old_kana, meaning, note, sub))
    return kept


def precomposed(text):
    if unicodedata.normalize("NFC", text) != text:
        sys.exit(f"not precomposed: {text!r}")
    return text


def books():
    phrases_jp = [(precomposed(v), "", "", jp, "", "") for v, jp, en in PHRASES]
    phrases_en = [(precomposed(v), "", "", en, "", "") for v, jp, en in PHRASES]
    meanings = {v: (jp, en) for v, jp, en in PHRASES}
    situations_jp = [(precomposed(v), dj, "", meanings[v][0], "", "") for v, dj, de in SITUATIONS]
    situations_en = [(precomposed(v), de, "", meanings[v][1], "", "") for v, dj, de in SITUATIONS]
    grammar_jp = [(precomposed(a), precomposed(q), "", jp, nj, "") for q, a, jp, en, nj, ne in GRAMMAR]
    grammar_en = [(precomposed(a), precomposed(q), "", en, ne, "") for q, a, jp, en, nj, ne in GRAMMAR]
    words_jp = [(precomposed(v), "", "", jp, "", "") for v, jp, en in WORDS]
    words_en = [(precomposed(v), "", "", en, "", "") for v, jp, en in WORDS]
    return {
        "bookA/日常会話.utx": book("日常会話", "サンプル", VB[0], phrases_jp),
        "bookA/Everyday_Phrases.utx": book("Everyday Phrases", "Sample", VB[1], phrases_en),
        "bookA/場面で話そう.utx": book("場面で話そう（作文）", "サンプル", CO[0], situations_jp),
        "bookA/Speak_in_Situations.utx": book("Speak in Situations (Composition)", "Sample", CO[1],
                                              situations_en),
        "bookG/基本文法_空欄補充.utx": book("基本文法（空欄補充）", "サンプル", FB[0], grammar_jp),
        "bookG/Basic_Grammar.utx": book("Basic Grammar (Fill in the Blank)", "Sample", FB[1],
                                        grammar_en),
        "bookS/基本単語.utx": book("基本単語", "サンプル", VB[0], words_jp),
        "bookS/Basic_Words.utx": book("Basic Words", "Sample", VB[1], words_en),
    }


# The books whose IPA and Kana come from the engine (vocabulary building).
ANNOTATED = ["bookA/日常会話.utx", "bookA/Everyday_Phrases.utx", "bookS/基本単語.utx",
             "bookS/Basic_Words.utx"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare with data/Shelf")
    parser.add_argument("--annotate", metavar="MIRAKU",
                        help="drop the readings and fill them again with MIRAKU book annotate")
    args = parser.parse_args()
    if args.annotate:
        for name in ANNOTATED:
            (SHELF / name).unlink(missing_ok=True)
    if len({v for v, _, _ in WORDS}) != len(WORDS):
        sys.exit("a word is listed twice")
    stale = []
    for name, contents in books().items():
        path = SHELF / name
        data = book_bytes(path, *contents)
        if path.exists() and path.read_bytes() == data:
            continue
        stale.append(name)
        if not args.check:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    if args.check and stale:
        sys.exit(f"out of date: {', '.join(stale)}")
    for name in stale:
        print(f"wrote {SHELF / name}")
    if args.annotate:
        for name in ANNOTATED:
            subprocess.run([args.annotate, "book", "annotate", str(SHELF / name)], check=True)
            print(f"annotated {SHELF / name}")


if __name__ == "__main__":
    main()
