// Every non-empty cell of every katakana table, reached through KanaOfSyllable
// and compared with an independent copy of the tables as the reading rules
// document them, so a transcription slip in the engine's data shows.
#include "engine/Kana.h"
#include "lib/Utf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace miraku;
using namespace miraku::viet;

namespace {

// clang-format off
constexpr const char* kNorthGeneral = R"(
| onset | ia | iê | yê | ua | uô | ưa | ươ | a | ă | â | i | y | u | ư | ê | e | ô | o | ơ |
| ngh | ンギァ | ンギェ | ンギェ | — | — | — | — | — | — | — | ンギ | ンギ | — | — | ンゲ | ンゲ | — | — | — |
| ch | チァ | チェ | チェ | チュァ | チュォ | チュァ | チュォ | チャ | チャ | チャ | チ | チ | チュ | チュ | チェ | チェ | チョ | チョ | チョ |
| tr | チァ | チェ | チェ | チュァ | チュォ | チュァ | チュォ | チャ | チャ | チャ | チ | チ | チュ | チュ | チェ | チェ | チョ | チョ | チョ |
| gi | ズィァ | ズィェ | ズィェ | ズァ | ズォ | ズァ | ズォ | ザ | ザ | ザ | ズィ | ズィ | ズ | ズ | ゼ | ゼ | ゾ | ゾ | ゾ |
| gh | ギァ | ギェ | ギェ | — | — | — | — | — | — | — | ギ | ギ | — | — | ゲ | ゲ | — | — | — |
| kh | ヒァ | ヒェ | ヒェ | ファ | フォ | ファ | フォ | ハ | ハ | ハ | ヒ | ヒ | フ | フ | ヘ | ヘ | ホ | ホ | ホ |
| ng | — | — | — | ングァ | ングォ | ングァ | ングォ | ンガ | ンガ | ンガ | — | — | ング | ング | — | — | ンゴ | ンゴ | ンゴ |
| nh | ニァ | ニェ | ニェ | ニュァ | ニュォ | ニュァ | ニュォ | ニャ | ニャ | ニャ | ニ | ニ | ニュ | ニュ | ニェ | ニェ | ニョ | ニョ | ニョ |
| qu | キァ | キェ | キェ | クァ | クォ | クァ | クォ | クア | クア | クァ | クイ | クイ | クゥ | クゥ | クエ | クエ | クオ | クオ | クォ |
| th | ティァ | ティェ | ティェ | トゥァ | トゥォ | トゥァ | トゥォ | タァ | タ | タ | ティ | ティ | トゥ | トゥ | テェ | テェ | トォ | トォ | トォ |
| ph | フィァ | フィェ | フィェ | ファ | フォ | ファ | フォ | ファ | ファ | ファ | フィ | フィ | フ | フ | フェ | フェ | フォ | フォ | フォ |
| b | ビィァ | ビィェ | ビィェ | ブァ | ブォ | ブァ | ブォ | バ | バ | バ | ビ | ビ | ブ | ブ | ベ | ベ | ボ | ボ | ボ |
| c | キァ | キェ | キェ | クァ | クオ | クァ | クォ | カ | カ | カ | キ | キ | ク | ク | ケ | ケ | コ | コ | コ |
| k | キァ | キェ | キェ | クァ | クォ | クァ | クォ | カ | カ | カ | キ | キ | ク | ク | ケ | ケ | コ | コ | コ |
| d | ズィァ | ズィェ | ズィェ | ズァ | ズォ | ズァ | ズォ | ザ | ザ | ザ | ズィ | ズィ | ズ | ズ | ゼ | ゼ | ゾ | ゾ | ゾ |
| r | ズィァ | ズィェ | ズィェ | ズァ | ズォ | ズァ | ズォ | ザ | ザ | ザ | ズィ | ズィ | ズ | ズ | ゼ | ゼ | ゾ | ゾ | ゾ |
| đ | ディァ | ディェ | ディェ | ドゥァ | ドゥォ | ドゥァ | ドゥォ | ダ | ダ | ダ | ディ | ディ | ドゥ | ドゥ | デ | デ | ド | ド | ド |
| g | ギィァ | ギィェ | ギィェ | グァ | グォ | グァ | グォ | ガ | ガ | ガ | ギ | ギ | グ | グ | ゲ | ゲ | ゴ | ゴ | ゴ |
| h | ヒィァ | ヒィェ | ヒィェ | ファ | フォ | ファ | フォ | ハ | ハ | ハ | ヒ | ヒ | フ | フ | ヘ | ヘ | ホ | ホ | ホ |
| l | リィァ | リィェ | リィェ | ルァ | ルォ | ルァ | ルォ | ラ | ラ | ラ | リ | リ | ル | ル | レ | レ | ロ | ロ | ロ |
| m | ミィァ | ミィェ | ミィェ | ムァ | ムォ | ムァ | ムォ | マ | マ | マ | ミ | ミ | ム | ム | メ | メ | モ | モ | モ |
| n | ニィァ | ニィェ | ニィェ | ヌァ | ヌォ | ヌァ | ヌォ | ナ | ナ | ナ | ニ | ニ | ヌ | ヌ | ネ | ネ | ノ | ノ | ノ |
| p | ピィァ | ピィェ | ピィェ | プァ | プォ | プァ | プォ | パ | パ | パ | ピ | ピ | プ | プ | ペ | ペ | ポ | ポ | ポ |
| s | シィァ | シィェ | シィェ | スァ | スォ | スァ | スォ | サ | サ | サ | シ | シ | ス | ス | セ | セ | ソ | ソ | ソ |
| x | シィァ | シィェ | シィェ | スァ | スォ | スァ | スォ | サ | サ | サ | シ | シ | ス | ス | セ | セ | ソ | ソ | ソ |
| t | ティァ | ティェ | ティェ | トゥァ | トゥォ | トゥァ | トゥォ | タ | タ | タ | ティ | ティ | トゥ | トゥ | テ | テ | ト | ト | ト |
| v | ヴィァ | ヴィェ | ヴィェ | ヴゥァ | ヴゥォ | ヴゥァ | ヴゥォ | ヴァ | ヴァ | ヴァ | ヴィ | ヴィ | ヴ | ヴ | ヴェ | ヴェ | ヴォ | ヴォ | ヴォ |
)";

// Same onsets as the northern general table, read with a medial cluster in place of the nucleus;
// no cell is empty, so all 27 × 8 cells are reached.
constexpr const char* kNorthMedial = R"(
| onset | uyê | oa | oă | uâ | uy | uê | oe | uơ |
| ngh | ングイェ | ンゴア | ンゴア | ングア | ングイ | ングエ | ンゴエ | ングオ |
| ch | チュイェ | チョア | チョア | チュア | チュイ | チュエ | チョエ | チュオ |
| tr | チュイェ | チョア | チョア | チュア | チュイ | チュエ | チョエ | チュオ |
| gi | ズイェ | ゾォア | ゾォア | ズア | ズイ | ズエ | ゾエ | ズオ |
| gh | グイェ | ゴア | ゴア | グア | グイ | グエ | グエ | グオ |
| kh | フイェ | ホア | ホア | フア | フイ | フエ | ホエ | フオ |
| ng | ングイェ | ンゴア | ンゴア | ングア | ングイ | ングエ | ンゴエ | ングオ |
| nh | ニュイェ | ニョア | ニョア | ニュア | ニュイ | ニュエ | ニョエ | ニュオ |
| qu | クイェ | コア | コア | クア | クイ | クエ | コエ | クオ |
| th | トゥイェ | トア | トア | トゥア | トゥイ | トゥエ | トエ | トゥオ |
| ph | フイェ | ホア | ホア | フア | フイ | フエ | ホエ | フオ |
| b | ブイェ | ボア | ボア | ブア | ブイ | ブエ | ボエ | ブオ |
| c | クイェ | コア | コア | クア | クイ | クエ | コエ | クオ |
| k | クイェ | コア | コア | クア | クイ | クエ | コエ | クオ |
| d | ズイェ | ゾア | ゾア | ズア | ズイ | ズエ | ゾエ | ズオ |
| r | ズイェ | ゾア | ゾア | ズア | ズイ | ズェ | ゾエ | ズオ |
| đ | ドゥイェ | ドア | ドア | ドゥア | ドゥイ | ドゥエ | ドエ | ドゥオ |
| g | グイェ | ゴア | ゴア | グア | グイ | グエ | ゴエ | グオ |
| h | フイェ | ホア | ホア | フア | フイ | フェ | ホェ | フオ |
| l | ルイェ | ロア | ロア | ルア | ルイ | ルエ | ロエ | ルオ |
| m | ムイェ | モア | モア | ムア | ムイ | ムエ | モエ | ムオ |
| n | ヌイェ | ノア | ノア | ヌア | ヌイ | ヌエ | ノエ | ヌオ |
| p | プイェ | ポア | ポア | プア | プイ | プエ | ポエ | プオ |
| s | スイェ | ソア | ソア | スア | スイ | スエ | ソエ | スオ |
| x | スイェ | ソア | ソア | スア | スイ | スエ | ソエ | スオ |
| t | トゥイェ | トア | トア | トゥア | トゥイ | トゥエ | トェ | トゥオ |
| v | ヴイェ | ヴォア | ヴォア | ヴア | ヴイ | ヴエ | ヴォエ | ヴオ |
)";

// A cell written A/B holds two readings: CheckGrid expects A when the final is m and B when it is
// o. The v onset splits into three rows, one per southern v option.
constexpr const char* kSouthGeneral = R"(
| onset | ia | iê | yê | ua | uô | ưa | ươ | a | ă | â | i | y | u | ư | ê | e | ô | o | ơ |
| ngh | ンギァ | ンギ/ンギェ | ンギ/ンギェ | — | — | — | — | — | — | — | ンギ | ンギ | — | — | ンゲ | ンゲ | — | — | — |
| ch | チァ | チ/チェ | チ/チェ | チュァ | チュ/チュォ | チュァ | チュ/チュォ | チャ | チャ | チャ | チ | チ | チュ | チュ | チェ | チェ | チョ | チョ | チョ |
| tr | チァ | チ/チェ | チ/チェ | チュァ | チュ/チュォ | チュァ | チュ/チュォ | チャ | チャ | チャ | チ | チ | チュ | チュ | チェ | チェ | チョ | チョ | チョ |
| gi | イァ | イ/イェ | イ/イェ | ユァ | ユ/ユォ | ユァ | ユ/ユォ | ヤ | ヤ | ヤ | イ | イ | ユ | ユ | イェ | イェ | ヨ | ヨ | ヨ |
| gh | ギァ | ギ/ギェ | ギ/ギェ | — | — | — | — | — | — | — | ギ | ギ | — | — | ゲ | ゲ | — | — | — |
| kh | ヒァ | ヒ/ヒェ | ヒ/ヒェ | ファ | フ/フォ | ファ | フ/フォ | ハ | ハ | ハ | ヒ | ヒ | フ | フ | ヘ | ヘ | ホ | ホ | ホ |
| ng | — | — | — | ングァ | ング/ングォ | ングァ | ング/ングォ | ンガ | ンガ | ンガ | — | — | ング | ング | — | — | ンゴ | ンゴ | ンゴ |
| nh | ニァ | ニ/ニェ | ニ/ニェ | ニュァ | ニュ/ニュォ | ニュァ | ニュ/ニュォ | ニャ | ニャ | ニャ | ニ | ニ | ニュ | ニュ | ニェ | ニェ | ニョ | ニョ | ニョ |
| qu | ウァ | ウィ/ウィェ | ウィ/ウィェ | ウァ | ウ/ウォ | ウァ | ウ/ウォ | ウァ | ウァ | ウァ | ウィ | ウィ | ウ | ウ | ウェ | ウェ | ウォ | ウォ | ウォ |
| th | ティァ | ティ/ティェ | ティ/ティェ | トゥァ | トゥ/トゥォ | トゥァ | トゥ/トゥォ | タァ | タ | タ | ティ | ティ | トゥ | トゥ | テェ | テェ | トォ | トォ | トォ |
| ph | フィァ | フィ/フィェ | フィ/フィェ | ファ | フ/フォ | ファ | フ/フォ | ファ | ファ | ファ | フィ | フィ | フ | フ | フェ | フェ | フォ | フォ | フォ |
| b | ビァ | ビ/ビェ | ビ/ビェ | ブァ | ブ/ブォ | ブァ | ブ/ブォ | バ | バ | バ | ビ | ビ | ブ | ブ | ベ | ベ | ボ | ボ | ボ |
| c | キァ | キ/キェ | キ/キェ | クァ | ク/クォ | クァ | ク/クォ | カ | カ | カ | キ | キ | ク | ク | ケ | ケ | コ | コ | コ |
| k | キァ | キ/キェ | キ/キェ | クァ | ク/クォ | クァ | ク/クォ | カ | カ | カ | キ | キ | ク | ク | ケ | ケ | コ | コ | コ |
| d | イァ | イ/イェ | イ/イェ | ユァ | ユ/ユォ | ユァ | ユ/ユォ | ヤ | ヤ | ヤ | イ | イ | ユ | ユ | イェ | イェ | ヨ | ヨ | ヨ |
| r | リィァ | リ/リェ | リ/リェ | ルァ | ル/ルォ | ルァ | ル/ルォ | ラ | ラ | ラ | リ | リ | ル | ル | レ | レ | ロ | ロ | ロ |
| đ | ディァ | ディ/ディェ | ディ/ディェ | ドゥァ | ドゥ/ドゥォ | ドゥァ | ドゥ/ドゥォ | ダ | ダ | ダ | ディ | ディ | ドゥ | ドゥ | デ | デ | ド | ド | ド |
| g | ギィァ | ギ/ギェ | ギ/ギェ | グァ | グ/グォ | グァ | グ/グォ | ガ | ガ | ガ | ギ | ギ | グ | グ | ゲ | ゲ | ゴ | ゴ | ゴ |
| h | ヒィァ | ヒ/ヒェ | ヒ/ヒェ | ファ | フ/フォ | ファ | フ/フォ | ハ | ハ | ハ | ヒ | ヒ | フ | フ | ヘ | ヘ | ホ | ホ | ホ |
| l | リィァ | リ/リェ | リ/リェ | ルァ | ル/ルォ | ルァ | ル/ルォ | ラ | ラ | ラ | リ | リ | ル | ル | レ | レ | ロ | ロ | ロ |
| m | ミィァ | ミ/ミェ | ミ/ミェ | ムァ | ム/ムォ | ムァ | ム/ムォ | マ | マ | マ | ミ | ミ | ム | ム | メ | メ | モ | モ | モ |
| n | ニィァ | ニ/ニェ | ニ/ニェ | ヌァ | ヌ/ヌォ | ヌァ | ヌ/ヌォ | ナ | ナ | ナ | ニ | ニ | ヌ | ヌ | ネ | ネ | ノ | ノ | ノ |
| p | ピィァ | ピ/ピェ | ピ/ピェ | プァ | プ/プォ | プァ | プ/プォ | パ | パ | パ | ピ | ピ | プ | プ | ペ | ペ | ポ | ポ | ポ |
| s | シィァ | シ/シェ | シ/シェ | スァ | ス/スォ | スァ | ス/スォ | サ | サ | サ | シ | シ | ス | ス | セ | セ | ソ | ソ | ソ |
| x | シィァ | シ/シェ | シ/シェ | スァ | ス/スォ | スァ | ス/スォ | サ | サ | サ | シ | シ | ス | ス | セ | セ | ソ | ソ | ソ |
| t | ティァ | ティ/ティェ | ティ/ティェ | トゥァ | トゥ/トゥォ | トゥァ | トゥ/トゥォ | タ | タ | タ | ティ | ティ | トゥ | トゥ | テ | テ | ト | ト | ト |
| v (v-j) | ジャ | ジ/ジェ | ジ/ジェ | ジュァ | ジュ/ジュォ | ジュァ | ジュ/ジュォ | ジャ | ジャ | ジャ | ジ | ジ | ジュ | ジュ | ジェ | ジェ | ジョ | ジョ | ジョ |
| v (v-y) | イァ | イ/イェ | イ/イェ | ユァ | ユ/ユォ | ユァ | ユ/ユォ | ヤ | ヤ | ヤ | イ | イ | ユ | ユ | イェ | イェ | ヨ | ヨ | ヨ |
| v (v-v) | ヴィァ | ヴィ/ヴィェ | ヴィ/ヴィェ | ヴァ | ヴ/ヴォ | ヴァ | ヴ/ヴォ | ヴァ | ヴァ | ヴァ | ヴィ | ヴィ | ヴ | ヴ | ヴェ | ヴェ | ヴォ | ヴォ | ヴォ |
)";

// Only the uyê column has two readings here; the three v rows again select svIndex 0, 1 and 2 in
// that order.
constexpr const char* kSouthMedial = R"(
| onset | uyê | oa | oă | uâ | uy | uê | oe | uơ |
| ngh | ングエ/ングイェ | ンゴア | ンゴア | ングァ | ングイ | ングエ | ンゴエ | ングオ |
| ch | チュエ/チュイェ | チョア | チョア | チュア | チュイ | チュエ | チョエ | チュオ |
| tr | チュエ/チュイェ | チョア | チョア | チュア | チュイ | チュエ | チョエ | チュオ |
| gi | ユエ/ユイェ | ヨア | ヨア | ユア | ユイ | ユエ | ユエ | ユオ |
| gh | グエ/グイェ | ゴア | ゴア | グア | グイ | グエ | グエ | グオ |
| kh | フエ/フイェ | ホア | ホア | フア | フイ | フエ | ホエ | フオ |
| ng | ングエ/ングイェ | ンゴア | ンゴア | ングア | ングイ | ングエ | ンゴエ | ングオ |
| nh | ニュエ/ニュイェ | ニョア | ニョア | ニュア | ニュイ | ニュエ | ニョエ | ニュオ |
| qu | ウエ/ウイェ | ウォア | ウォア | ウア | ウイ | ウエ | ウォエ | ウオ |
| th | トゥエ/トゥイェ | トア | トア | トゥア | トゥイ | トゥエ | トエ | トゥオ |
| ph | フエ/フイェ | ホア | ホア | フア | フイ | フエ | ホエ | フオ |
| b | ブエ/ブイェ | ボア | ボア | ブア | ブイ | ブエ | ボエ | ブオ |
| c | クエ/クイェ | コア | コア | クア | クイ | クエ | コエ | クオ |
| k | クエ/クイェ | コア | コア | クア | クイ | クエ | コエ | クオ |
| d | ユエ/ユイェ | ヨア | ヨア | ユア | ユイ | ユエ | ヨエ | ユオ |
| r | ルエ/ルイェ | ロア | ロア | ルア | ルイ | ルエ | ロエ | ルオ |
| đ | ドゥエ/ドゥイェ | ドア | ドア | ドゥア | ドゥイ | ドゥエ | ドエ | ドゥオ |
| g | グエ/グイェ | ゴア | ゴア | グア | グイ | グエ | ゴエ | グオ |
| h | フエ/フイェ | オア | オア | ウア | ウイ | ウエ | オエ | ウオ |
| l | ルエ/ルイェ | ロア | ロア | ルア | ルイ | ルエ | ロエ | ルオ |
| m | ムエ/ムイェ | モア | モア | ムア | ムイ | ムエ | モエ | ムオ |
| n | ヌエ/ヌイェ | ノア | ノア | ヌア | ヌイ | ヌエ | ノエ | ヌオ |
| p | プエ/プイェ | ポア | ポア | プア | プイ | プエ | ポエ | プオ |
| s | スエ/スイェ | ソア | ソア | スア | スイ | スエ | ソエ | スオ |
| x | スエ/スイェ | ソア | ソア | スア | スイ | スエ | ソエ | スオ |
| t | トゥエ/トゥイェ | トア | トア | トゥア | トゥイ | トゥエ | トエ | トゥオ |
| v (v-j) | ジュエ/ジュイェ | ジョア | ジョア | ジュア | ジュイ | ジュエ | ジョエ | ジュオ |
| v (v-y) | ユエ/ユイェ | ヨア | ヨア | ユア | ユイ | ユエ | ヨエ | ユオ |
| v (v-v) | ヴエ/ヴイェ | ヴォア | ヴォア | ヴア | ヴイ | ヴエ | ヴォエ | ヴオ |
)";

// Twelve finals with the kana each one adds. The second column applies when the nucleus is a or ê
// and the first otherwise; EveryFinalPart checks both columns with onset b.
constexpr const char* kNorthFinals = R"(
| Final | Plain | After nucleus a or ê |
| ch | ック | ィック |
| ng | ング | ング |
| nh | ン | ィン |
| p | ップ | ップ |
| t | ッ | ッ |
| c | ック | ック |
| m | ム | ム |
| n | ン | ン |
| i | イ | イ |
| y | イ | イ |
| u | ウ | ウ |
| o | オ | オ |
)";


// Written as prose rather than a grid. Entries are separated by "; ", each lists its spellings
// joined by commas and "and", its last word is the kana, and the line ends with a full stop.
constexpr const char* kNorthVowelInitial = R"(
ia イァ; iê and yê イェ; ua, uô, ưa and ươ ウォ; a, ă and â ア; i and y イ; u and ư ウ; ê and e エ; ô, o and ơ オ.
)";

// Differs from the northern prose in that iê and yê give イ, and uô and ươ give ウ.
constexpr const char* kSouthVowelInitial = R"(
ia イァ; iê and yê イ; ua ウォ; uô ウ; ưa ウォ; ươ ウ; a, ă and â ア; i and y イ; u and ư ウ; ê and e エ; ô, o and ơ オ.
)";
// clang-format on

std::u16string Trim(std::u16string_view text) {
    // Strips only ASCII spaces; tabs, newlines and ideographic spaces stay, which
    // EveryVowelInitialEntry relies on to keep the raw string's line breaks.
    while (!text.empty() && text.front() == u' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == u' ')
        text.remove_suffix(1);
    return std::u16string(text);
}

// Cuts at each occurrence of by and trims every piece. Empty pieces are kept and the result always
// has at least one element, so "| a | b |" without its first bar gives a, b and an empty last
// piece.
std::vector<std::u16string> Split(std::u16string_view text, std::u16string_view by) {
    std::vector<std::u16string> parts;
    for (std::size_t at; (at = text.find(by)) != std::u16string_view::npos;) {
        parts.push_back(Trim(text.substr(0, at)));
        // Skipping the whole separator lets separators longer than one unit, such as "; ", work.
        text.remove_prefix(at + by.size());
    }
    parts.push_back(Trim(text));
    return parts;
}

// A "| a | b |" grid: the first line names the columns, the first cell of each
// other line names the row.
struct Grid {
    // Header cells after the first, so columns[i] names the row cell at [i + 1].
    std::vector<std::u16string> columns;
    std::vector<std::vector<std::u16string>> rows; // row name, then the cells
};

Grid ParseGrid(const char* text) {
    Grid grid;
    for (const std::u16string& line : Split(Utf8ToUtf16(text), u"\n")) {
        // The raw strings begin and end with a newline, which gives an empty line at each end.
        if (line.empty())
            continue;
        // Dropping the leading bar makes the row name the first cell.
        std::vector<std::u16string> cells = Split(std::u16string_view(line).substr(1), u"|");
        cells.pop_back(); // after the closing bar
        // The first non-empty line is the header; its first cell (onset or Final) names no column
        // and is dropped.
        if (grid.columns.empty())
            grid.columns.assign(cells.begin() + 1, cells.end());
        else
            grid.rows.push_back(cells);
    }
    return grid;
}

// Returns the position of a spelling in one of the engine's lists; a spelling missing from the
// list fails the test and returns N.
template <std::size_t N>
int IndexOf(const std::array<std::u16string_view, N>& list, std::u16string_view spelling) {
    const auto it = std::find(list.begin(), list.end(), spelling);
    EXPECT_NE(it, list.end()) << Utf16ToUtf8(spelling);
    return static_cast<int>(it - list.begin());
}

// Row name -> onset and southern v option ("v (v-y)" is v with svIndex 1).
SyllableParts RowParts(std::u16string_view row, ReadingOptions& options) {
    SyllableParts parts;
    // The three southern v rows map in order to svIndex 0, 1 and 2 and are then looked up as plain
    // v.
    const std::u16string_view variants[3] = {u"v (v-j)", u"v (v-y)", u"v (v-v)"};
    for (int sv = 0; sv < 3; ++sv)
        if (row == variants[sv]) {
            options.svIndex = sv;
            row = u"v";
        }
    // Only the onset is set here; the caller fills in rhyme, rhyme kind and final.
    parts.onset = IndexOf(kOnsets, row);
    return parts;
}

// Builds the failure label from the dialect, the onset, rhyme and final as the parts report them,
// and the sv index.
std::u16string Describe(const SyllableParts& p, const ReadingOptions& o) {
    std::u16string text = o.dialect == Dialect::North ? u"North " : u"South ";
    ((((text += p.Onset()) += u"+") += p.Rhyme()) += u"+") += p.Final();
    // Adding to '0' yields a single digit, which is enough for sv indexes 0 to 2.
    return text + u" sv" + char16_t(u'0' + o.svIndex);
}

// Reaches each cell with tone 1 and a final that adds a known kana: m (ム),
// which selects reading A of every two-way cell, and o (オ), which selects B.
int CheckGrid(const char* table, Dialect dialect, bool medial) {
    const Grid grid = ParseGrid(table);
    int reached = 0;
    for (const auto& row : grid.rows) {
        // Every row must have one cell per column plus its name; the loop bound below stays within
        // both sizes even when this check fails.
        EXPECT_EQ(row.size(), grid.columns.size() + 1);
        for (std::size_t col = 0; col + 1 < row.size() && col < grid.columns.size(); ++col) {
            const std::u16string& cell = row[col + 1];
            // An em dash marks a combination with no reading, which is neither checked nor
            // counted.
            if (cell == u"—")
                continue;
            // Built anew for each cell, so an svIndex set by a v row never carries over to the
            // next cell.
            ReadingOptions options{dialect, 2};
            SyllableParts parts = RowParts(row[0], options);
            parts.rhymeKind = medial ? RhymeKind::Medial : RhymeKind::Nucleus;
            // Column names are spellings from kMedials or kNuclei, depending on which table is
            // being read.
            parts.rhyme =
                medial ? IndexOf(kMedials, grid.columns[col]) : IndexOf(kNuclei, grid.columns[col]);
            // A cell with one reading gives a single piece, so front and back are the same and
            // both finals expect it.
            const std::vector<std::u16string> readings = Split(cell, u"/");
            // Final m adds ム after reading A, and final o adds オ after reading B. For example,
            // South ch under iê expects チム and then チェオ.
            parts.final = IndexOf(kFinals, u"m");
            EXPECT_EQ(Utf16ToUtf8(KanaOfSyllable(parts, options)),
                      Utf16ToUtf8(readings.front() + u"ム"))
                << Utf16ToUtf8(Describe(parts, options));
            parts.final = IndexOf(kFinals, u"o");
            EXPECT_EQ(Utf16ToUtf8(KanaOfSyllable(parts, options)),
                      Utf16ToUtf8(readings.back() + u"オ"))
                << Utf16ToUtf8(Describe(parts, options));
            ++reached;
        }
    }
    // The count lets the test confirm that no row or column was silently skipped.
    return reached;
}

} // namespace

// ngh and gh each have 12 empty general cells and ng has 7, so the North expects 513 − 31 = 482
// and the South 551 − 31 = 520; the medial tables have no empty cells.
TEST(VietKanaTables, EveryGeneralAndMedialCell) {
    // 27 onset rows (29 in the South: three v rows), 19 nuclei or 8 clusters;
    // the empty cells of ngh, gh and ng are skipped.
    EXPECT_EQ(CheckGrid(kNorthGeneral, Dialect::North, false), 27 * 19 - 12 - 12 - 7);
    EXPECT_EQ(CheckGrid(kSouthGeneral, Dialect::South, false), 29 * 19 - 12 - 12 - 7);
    EXPECT_EQ(CheckGrid(kNorthMedial, Dialect::North, true), 27 * 8);
    EXPECT_EQ(CheckGrid(kSouthMedial, Dialect::South, true), 29 * 8);
}

TEST(VietKanaTables, EveryVowelInitialEntry) {
    const struct {
        const char* table;
        Dialect dialect;
    } tables[] = {{kNorthVowelInitial, Dialect::North}, {kSouthVowelInitial, Dialect::South}};
    for (const auto& t : tables) {
        // Trim leaves the newlines, so after splitting by line the prose sits at index 1, between
        // two empty pieces.
        std::u16string text = Trim(Utf8ToUtf16(t.table));
        text = Split(text, u"\n")[1];
        // Without this, the full stop would stay attached to the last kana.
        text.pop_back(); // the full stop
        int reached = 0;
        // "ia イァ; iê and yê イェ; ua, uô, ưa and ươ ウォ; ..."
        for (const std::u16string& entry : Split(text, u"; ")) {
            // The last word is the kana; the words before it are spellings, the connective "and",
            // or spellings ending in a comma.
            std::vector<std::u16string> words = Split(entry, u" ");
            const std::u16string kana = words.back();
            words.pop_back();
            for (std::u16string spelling : words) {
                if (spelling == u"and")
                    continue;
                if (spelling.ends_with(u','))
                    spelling.pop_back();
                // Onset and rhyme kind keep their default values; the expected kana has no onset
                // part.
                SyllableParts parts;
                parts.rhyme = IndexOf(kNuclei, spelling);
                parts.final = IndexOf(kFinals, u"m");
                // Final m adds ム after the kana, as in CheckGrid.
                EXPECT_EQ(Utf16ToUtf8(KanaOfSyllable(parts, {t.dialect, 2})),
                          Utf16ToUtf8(kana + u"ム"))
                    << Utf16ToUtf8(spelling);
                ++reached;
            }
        }
        // Both tables must name all 19 nuclei; the northern one groups them as 1 + 2 + 4 + 3 + 2 +
        // 2 + 2 + 3.
        EXPECT_EQ(reached, 19);
    }
}

TEST(VietKanaTables, EveryFinalPart) {
    // Nucleus o takes the plain column everywhere; a and ê the northern second
    // column; i and ê the southern one; a medial cluster always the plain one.
    const Grid north = ParseGrid(kNorthFinals);
    // Twelve rows, one per final in the table.
    ASSERT_EQ(north.rows.size(), 12u);
    for (const auto& row : north.rows) {
        SyllableParts parts;
        parts.onset = IndexOf(kOnsets, u"b");
        parts.final = IndexOf(kFinals, row[0]);
        parts.rhyme = IndexOf(kNuclei, u"o");
        // Default options must give the northern readings; nucleus o takes the first column, and a
        // and ê take the second.
        EXPECT_EQ(KanaOfSyllable(parts, {}), u"ボ" + row[1]) << Utf16ToUtf8(row[0]);
        parts.rhyme = IndexOf(kNuclei, u"a");
        EXPECT_EQ(KanaOfSyllable(parts, {}), u"バ" + row[2]) << Utf16ToUtf8(row[0]);
        parts.rhyme = IndexOf(kNuclei, u"ê");
        EXPECT_EQ(KanaOfSyllable(parts, {}), u"ベ" + row[2]) << Utf16ToUtf8(row[0]);
        // The medial switch is the last step of the loop body and parts is rebuilt for each row,
        // so every row starts with a nucleus.
        parts.rhymeKind = RhymeKind::Medial;
        parts.rhyme = IndexOf(kMedials, u"oa");
        EXPECT_EQ(KanaOfSyllable(parts, {}), u"ボア" + row[1]) << Utf16ToUtf8(row[0]);
    }

    // Southern finals depend on the nucleus: t gives ック after a but ッ after i or ê, and n gives ング
    // after a but ン after i or ê.
    const struct {
        std::u16string_view final, plain, afterIOrE;
    } south[] = {
        {u"ch", u"ッ", u"ッ"},    {u"ng", u"ング", u"ング"}, {u"nh", u"ン", u"ン"},
        {u"p", u"ップ", u"ップ"}, {u"t", u"ック", u"ッ"},    {u"c", u"ック", u"ック"},
        {u"m", u"ム", u"ム"},     {u"n", u"ング", u"ン"},    {u"i", u"イ", u"イ"},
        {u"y", u"イ", u"イ"},     {u"u", u"ウ", u"ウ"},      {u"o", u"オ", u"オ"},
    };
    const ReadingOptions options{Dialect::South, 2};
    for (const auto& row : south) {
        SyllableParts parts;
        parts.onset = IndexOf(kOnsets, u"b");
        parts.final = IndexOf(kFinals, row.final);
        parts.rhyme = IndexOf(kNuclei, u"a");
        EXPECT_EQ(KanaOfSyllable(parts, options), u"バ" + std::u16string(row.plain));
        parts.rhyme = IndexOf(kNuclei, u"i");
        EXPECT_EQ(KanaOfSyllable(parts, options), u"ビ" + std::u16string(row.afterIOrE));
        parts.rhyme = IndexOf(kNuclei, u"ê");
        EXPECT_EQ(KanaOfSyllable(parts, options), u"ベ" + std::u16string(row.afterIOrE));
        // Nucleus y takes the plain column although i takes the second one, and the medial uy also
        // takes the plain column.
        parts.rhyme = IndexOf(kNuclei, u"y");
        EXPECT_EQ(KanaOfSyllable(parts, options), u"ビ" + std::u16string(row.plain));
        parts.rhymeKind = RhymeKind::Medial;
        parts.rhyme = IndexOf(kMedials, u"uy");
        EXPECT_EQ(KanaOfSyllable(parts, options), u"ブイ" + std::u16string(row.plain));
    }
}
