#!/usr/bin/env python3
"""Writes the four default phonetic files of data/Tbl.

    scripts/make_phonetic_tables.py            # rewrite data/Tbl
    scripts/make_phonetic_tables.py --check    # exit 1 when data/Tbl is out of date

The names and explanations of the full set are read from the built-in symbol
table (src/input/IpaSymbols.cpp), so IPAInfocsv2.csv always says what the pads
show with the full-set option on. The Vietnamese set, its trigger keys and its
learner-oriented texts live below.

The files are written the way the candidate editor writes them: every item in
double quotes, items joined by commas, CR LF after every line, 8-bit text
(UTF-8 without byte-order mark); candidates as "$XXXX", data codes as "#$XXXX".
Candidate lines follow the order of the pad's trigger keys.
"""
import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE_SOURCE = ROOT / "src" / "input" / "IpaSymbols.cpp"
TBL = ROOT / "data" / "Tbl"

# The 48 trigger keys of the IPA pad, in key order.
TRIGGERS = list("!\"#$%&'()=-^|QWERTYUIOP`{ASDFGHJKL;:}ZXCVBNM<>?_")
MAX_CANDIDATES = 9

# Full set: every symbol of the built-in table on the trigger it resembles.
# Code points that share an entry of the table stand beside their namesake
# (U+0111 with U+0127 under H, U+0293 with U+0294 under ?).
FULL_SET = {
    "!": "01C3 01C0 01BB 01C1 01C2 0298 0287 0297 0296",  # clicks
    '"': "030B 030F 0308 0324",  # doubled marks
    "#": "032A 033A 033B 033C 033D 031A",  # places of articulation
    "$": "02A6 02A7 02A8 02A3 02A4 02A5",  # affricate ligatures
    "%": "02E0 02E4 02E1 02E2 02E3 207F 1D4A 1D4F 1D56",  # releases
    "&": "02B0 02B2 02B7 02B8 1D57 1D5A 1DBF",  # secondary articulations
    "'": "02BC 02C8 02CC 02BB",  # ejective, stress
    "(": "031C 0339 0311 032F 0306",  # rounding, breves
    ")": "030A 0325 0361",  # rings, tie bar
    "=": "031D 031E 0318 0319 031F 0320 02D6 02D7",  # tongue position
    "-": "0304 0334",  # bars
    "^": "0302 030C 0300 0301 0309 0303 0323",  # tones above
    "|": "02E5 02E6 02E7 02E8 02E9 007C 2016",  # tone letters, groups
    "Q": "0071 02A0",
    "W": "0077 028D",
    "E": "0065 0259 025B 025C 0258 025A 029A 025E",
    "R": "0072 027E 0279 027A 027B 027C 027D 0280 0281",
    "T": "0074 0288 01AB 01AD 03B8",
    "Y": "0079 028F",
    "U": "0075 028A 0289 1D1C",
    "I": "0069 026A 0268 0131 0269",
    "O": "006F 0254 00F8 0153 0276 0275 0264 0277",
    "P": "0070 01A5",
    "`": "0060 00B4 02C6 02C7",  # spacing accents
    "{": "0321 0322 032B",  # hooks below
    "A": "0061 0251 0250 0252 00E6",
    "S": "0073 0283 0282 0161 0286",
    "D": "0064 0257 0256 00F0",
    "F": "0066 0278",
    "G": "0067 0261 0263 0262 0260 029B",
    "H": "0068 0266 0127 0111 0265 029C 0267",
    "J": "006A 029D 025F 0284 01F0 01E5",
    "K": "006B 0199 029E",
    "L": "006C 026B 026C 026D 026E 029F 03BB 019B 028E",
    ";": "0307",
    ":": "02D0 02D1",
    "}": "02DE",
    "Z": "007A 0292 0290 0291 017E",
    "X": "0078 03C7",
    "C": "0063 00E7 0255 010D 0188 0180",
    "V": "0076 028B 028C",
    "B": "0062 0253 0299 03B2",
    "N": "006E 014B 0272 0273 0274 019E",
    "M": "006D 0271 026F 0270",
    "<": "002C 203F",
    ">": "002E 2191 2193 2197 2198",
    "?": "0294 0293 0295 02A1 02A2 02C0",
    "_": "0329 032C 0330 0316 0317",
}

# Vietnamese set: what the program's own IPA line uses beyond ASCII letters,
# the tone marks of the spelling and the usual alternatives of other
# transcription traditions, on easy-to-remember keys.
VIET_SET = {
    "#": "031A",
    "(": "0306 032F",
    ")": "0361",
    "^": "0300 032E 0303 0301 0323 0309",
    "|": "02E5 02E6 02E7 02E8 02E9",
    "W": "02B7",
    "E": "025B 0259 0264",
    "R": "027E 0279 0290",
    "T": "0288 02A8",
    "U": "026F 028A 0268",
    "I": "0268 026A",
    "O": "0254 026F 0264",
    "A": "0250 0251",
    "S": "0282 0255 0283",
    "D": "0257",
    "G": "0263 0261",
    "H": "02B0",
    ":": "02D0",
    "Z": "0292 0290",
    "C": "0255 02A8",
    "B": "0253",
    "N": "014B 0272",
    "?": "0294 02C0",
    "_": "0330",
}

# The tone-3 mark of the IPA line has no entry in the built-in table.
EXTRA_NAMES = {
    0x032E: ("Combining Breve Below", "下つきのブレーブ"),
}

# English and Japanese explanations for a learner of Vietnamese.
VIET_TEXTS = {
    0x031A: ("No audible release: final p, t, c, ch stop without a burst (mát: maːt̚)",
             "語末の p, t, c, ch は口を閉じたまま破裂させずに止める（mát の t̚）。"),
    0x0306: ("Extra-short: some transcriptions write ă as a\u0306 and â as ɤ\u0306 (ăn, cân)",
             "ごく短い母音。ă を a\u0306、â を ɤ\u0306 と書く表記で使う（ăn, cân）。"),
    0x032F: ("Non-syllabic: the glide after a vowel in ai, ao, ui written i̯, u̯ by some",
             "音節の中心にならない添える音。ai, ao, ui の後ろの i, o, u を i̯, u̯ と書く表記で使う。"),
    0x0361: ("Tie bar: two letters for one sound, as t͡ɕ for ch or k͡p for the c of học",
             "二つの記号を一つの音としてつなぐ。ch を t͡ɕ、học の c を k͡p と書くときに使う。"),
    0x0300: ("Tone 2, huyền (low falling), as in là, bà; also the spelling's grave accent",
             "第2声 huyền（低く下がる調子）。là, bà の声調。綴りの記号と同じ。"),
    0x032E: ("Tone 3, hỏi (dipping then rising), as in hỏi, bảy: the IPA line marks hỏi with it",
             "第3声 hỏi（下がってから上がる調子）。hỏi, bảy の声調。発音記号の行ではこの記号で表す。"),
    0x0303: ("Tone 4, ngã (rising, broken by a catch in the throat), as in ngã, mỹ",
             "第4声 ngã（途中でのどを詰めてから高く上がる調子）。ngã, mỹ の声調。綴りの記号と同じ。"),
    0x0301: ("Tone 5, sắc (high rising), as in sắc, có; also the spelling's acute accent",
             "第5声 sắc（高く上がる調子）。sắc, có の声調。綴りの記号と同じ。"),
    0x0323: ("Tone 6, nặng (low, short, cut off in the throat), as in nặng, mẹ",
             "第6声 nặng（低く短く、のどを詰めて止める調子）。nặng, mẹ の声調。綴りの記号と同じ。"),
    0x0309: ("Hook above: the spelling's mark of tone 3, hỏi (ả); some transcriptions use it too",
             "綴りの第3声 hỏi の記号（ả）。発音記号でもこの記号で hỏi を表す書き方がある。"),
    0x02E5: ("Tone letter 5, extra high: tone letters draw the pitch, as sắc ˧˥",
             "声調文字（最も高い）。sắc を ˧˥ のように組み合わせて音の高さの動きを表す。"),
    0x02E6: ("Tone letter 4, high",
             "声調文字（高い）。"),
    0x02E7: ("Tone letter 3, mid: the level tone ngang is ˧˧ (ma)",
             "声調文字（中くらい）。平らな声調 ngang（ma）は ˧˧。"),
    0x02E8: ("Tone letter 2, low: huyền is ˨˩ (mà)",
             "声調文字（低い）。huyền（mà）は ˨˩。"),
    0x02E9: ("Tone letter 1, extra low: hỏi is ˧˩˧ (mả)",
             "声調文字（最も低い）。hỏi（mả）は ˧˩˧。"),
    0x02B7: ("Labialized: the rounded glide of qu (kʷ) and of oa, uy in some transcriptions",
             "唇を丸めて発音する。qu（kʷ）や oa, uy の w をこの記号で書く表記で使う。"),
    0x025B: ("The vowel e (em, mẹ): an open e",
             "e（em, mẹ）の音。日本語の「エ」より口を大きく開ける。"),
    0x0259: ("The vowels ơ (long, mơ) and â (short, cân); also the end of ia, ưa, ua",
             "ơ（mơ）と â（cân）の音。ia, ưa, ua の後半の音でもある。「ア」と「ウ」の中間のあいまいな音。"),
    0x0264: ("ơ as written by many transcriptions (mơ: mɤː); â is then ɤ̆",
             "ơ（mơ）を ɤ、â を ɤ̆ と書く表記で使う。唇を丸めない「オ」。"),
    0x027E: ("r as a single tap (rồi), common in the South",
             "r（rồi）を舌で一回はじく音。南部に多い。日本語の「ラ」行の子音。"),
    0x0279: ("r without a trill or tap, as some speakers say ra",
             "舌先をどこにも触れさせずに出す r。r（ra）をこう発音する人もいる。"),
    0x0290: ("r (ra, rồi) with the tongue tip curled back, in careful or southern speech",
             "r（ra, rồi）を舌先を反らせて出す音。丁寧な発音や南部で聞かれる。「ジ」を舌先を反らせて出す。"),
    0x0288: ("tr (trà, trong) written as a retroflex ʈ or ʈʂ by many transcriptions",
             "tr（trà, trong）を ʈ や ʈʂ と書く表記で使う。舌先を反らせた「チャ」。"),
    0x02A8: ("ch (chợ, chị) written as ʨ (= t͡ɕ) by some transcriptions",
             "ch（chợ, chị）を ʨ と書く表記で使う。日本語の「チ」の子音。"),
    0x026F: ("The vowel ư (tư, những): u with spread lips",
             "ư（tư, những）の音。唇を丸めずに横に引いた「ウ」。"),
    0x028A: ("A lax u; some write the glide of ao, au or the vowel of ông with it",
             "ゆるんだ「ウ」。ao, au の後ろの音などをこの記号で書く表記もある。"),
    0x0268: ("ư as written by some transcriptions (ɨ)",
             "ư を ɨ と書く表記で使う。「イ」と「ウ」の中間。"),
    0x026A: ("A lax i; some write the glide before nh, ch (anh, ếch) with it",
             "ゆるんだ「イ」。anh, ếch の間に入る短い「イ」をこの記号で書く表記もある。"),
    0x0254: ("The vowel o (có, con): an open, rounded o",
             "o（có, con）の音。口を大きく開けて唇を丸める「オ」。"),
    0x0250: ("The short a of ă (ăn, mặt) in some transcriptions",
             "ă（ăn, mặt）の短い「ア」をこの記号で書く表記もある。"),
    0x0251: ("A back a; some transcriptions write a with it (ba)",
             "口を大きく開けた奥の「ア」。a（ba）をこの記号で書く表記もある。"),
    0x0282: ("s in the South (sáu, sông), said with the tongue tip curled back; tr is tʂ there",
             "南部の s（sáu, sông）の音。舌先を反らせた「シ」。南部の tr は tʂ。"),
    0x0255: ("The friction of ch written t͡ɕ by some transcriptions (chợ)",
             "ch（chợ）を t͡ɕ と書く表記で使う。日本語の「シ」の子音。"),
    0x0283: ("sh as in English; some transcriptions write s with it",
             "音は「シ」。s をこの記号で書く表記もある。"),
    0x0257: ("đ (đi, đó), said with the throat lowered; written ɗ by many transcriptions",
             "đ（đi, đó）を ɗ と書く表記で使う。のどを下げて息を吸い込むように出す「ダ」。"),
    0x0263: ("g and gh (gà, ghế): a g with friction, the tongue not quite closing",
             "g, gh（gà, ghế）の音。舌の奥を上あごにつけずにこすらせて出す「ガ」。"),
    0x0261: ("A plain g as in English go; heard in loanwords (ga)",
             "普通の「ガ」の子音。外来語（ga）などで聞かれる。"),
    0x02B0: ("Aspirated: th is a t with a puff of breath (thì: tʰi)",
             "息を強く出す。th は息を伴う t（thì は tʰi）。"),
    0x02D0: ("Long: a vowel at the end of a word is long (ba: baː)",
             "長音記号。ba（baː）のように、語末の母音を長く伸ばす。"),
    0x0292: ("v in the southern reading of this program with the v-j option (và: ʒa)",
             "本プログラムの南部読み（v-j）で v を表す（và は ʒa）。音は「ジ」。"),
    0x0253: ("b (ba, bạn), said with the throat lowered; written ɓ by many transcriptions",
             "b（ba, bạn）を ɓ と書く表記で使う。のどを下げて息を吸い込むように出す「バ」。"),
    0x014B: ("ng and ngh (ngon, nghe) and the final ng (không)",
             "ng, ngh（ngon, nghe）と語末の ng（không）の音。鼻濁音の「ング」。"),
    0x0272: ("nh (nhà, nhớ); in the North also the final nh (anh)",
             "nh（nhà, nhớ）の音。「ニャ」の子音。北部では語末の nh（anh）もこの音。"),
    0x0294: ("Glottal stop: the catch before a word-initial vowel (ăn: ʔan) and at the end of nặng",
             "のどを一瞬閉じる音。母音で始まる語の頭（ăn は ʔan）や nặng の終わりの詰め。「アッ」の「ッ」。"),
    0x02C0: ("Glottalized: the catch in the throat of ngã and nặng (ngã: ˧ˀ˥)",
             "ngã や nặng ののどの詰めを表す（ngã は ˧ˀ˥）。"),
    0x0330: ("Creaky voice: the tight, creaky voice of ngã and nặng",
             "のどを締めてきしむような声。ngã と nặng の声調に伴う。"),
}

LITERAL = re.compile(r'u"((?:[^"\\]|\\.)*)"')
SHARED = re.compile(r"constexpr SymbolInfo (k\w+)\{(.*?)\};", re.S)
ROW = re.compile(r"^\s*\{0x([0-9A-F]{4}), (k\w+|\{.*\})\},\s*$")


def literals(text):
    found = LITERAL.findall(text)
    if len(found) != 4:
        sys.exit(f"expected four texts in: {text.strip()}")
    return tuple(found)


def read_builtin_table():
    """Returns {code: (name_en, name_jp, meaning_en, meaning_jp)} in table order."""
    source = TABLE_SOURCE.read_text(encoding="utf-8")
    shared = {name: literals(body) for name, body in SHARED.findall(source)}
    table = {}
    for line in source.splitlines():
        match = ROW.match(line)
        if match:
            code, texts = int(match.group(1), 16), match.group(2)
            table[code] = shared[texts] if texts in shared else literals(texts)
    if len(table) != 230:
        sys.exit(f"read {len(table)} rows from {TABLE_SOURCE}, expected 230")
    return table


def codes(layout):
    """The candidates of every trigger as code points, in trigger-key order."""
    result = []
    for trigger in TRIGGERS:
        if trigger in layout:
            symbols = [int(c, 16) for c in layout[trigger].split()]
            if not 1 <= len(symbols) <= MAX_CANDIDATES:
                sys.exit(f"trigger {trigger} has {len(symbols)} candidates")
            result.append((trigger, symbols))
    unknown = set(layout) - set(TRIGGERS)
    if unknown:
        sys.exit(f"not trigger keys: {sorted(unknown)}")
    return result


def quoted(item):
    return '"' + item.replace('"', '""') + '"'


def line(items):
    return ",".join(quoted(i) for i in items) + "\r\n"


def candidate_file(layout):
    return "".join(line([t] + [f"${c:04X}" for c in cs]) for t, cs in codes(layout))


def data_file(rows):
    # The editor keeps a double quote inside a text as "#$22".
    return "".join(
        line([f"#${code:04X}", *(t.replace('"', "#$22") for t in texts)]) for code, texts in rows
    )


def build():
    table = read_builtin_table()

    full = [c for _, cs in codes(FULL_SET) for c in cs]
    if sorted(full) != sorted(table) or len(set(full)) != len(full):
        missing = sorted(set(table) - set(full))
        extra = sorted(set(full) - set(table))
        sys.exit(f"full set differs from the table: missing {missing}, extra {extra}")

    viet = []
    for _, cs in codes(VIET_SET):
        viet += [c for c in cs if c not in viet]
    if set(viet) != set(VIET_TEXTS):
        sys.exit(f"Vietnamese texts differ from the candidates: {set(viet) ^ set(VIET_TEXTS)}")
    viet_rows = []
    for code in viet:
        name_en, name_jp = EXTRA_NAMES.get(code) or table[code][:2]
        meaning_en, meaning_jp = VIET_TEXTS[code]
        viet_rows.append((code, (name_en, name_jp, meaning_en, meaning_jp)))

    return {
        "Viet_cand1.txt": candidate_file(VIET_SET),
        "Ipa_cand_All.txt": candidate_file(FULL_SET),
        "VietIPADB.csv": data_file(viet_rows),
        "IPAInfocsv2.csv": data_file(sorted(table.items())),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare with data/Tbl")
    args = parser.parse_args()
    stale = []
    for name, text in build().items():
        path = TBL / name
        data = text.encode("utf-8")
        if path.exists() and path.read_bytes() == data:
            continue
        stale.append(name)
        if not args.check:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    if args.check and stale:
        sys.exit(f"out of date: {', '.join(stale)}")
    for name in stale:
        print(f"wrote {TBL / name}")


if __name__ == "__main__":
    main()
