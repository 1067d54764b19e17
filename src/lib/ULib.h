#pragma once
// The shared utilities: UTF conversion, text files, atomic writes, comma text,
// field codecs.
#include "lib/CommaText.h"
#include "lib/FieldCodec.h"
#include "lib/TextFile.h"
#include "lib/Utf.h"
#include "lib/Wrap.h"
