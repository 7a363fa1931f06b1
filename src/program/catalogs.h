// The text tables of the languages beside German, made at build time from their translation
// catalogs (po/<code>.po, by tools/po.py): German as the screens draw it -> the language's text.
// A German text a catalog does not translate has no pair and is drawn in German.
#pragma once

#include <span>

#include "program/languages.h"

namespace ok::catalog {

std::span<const TextPair> en();
std::span<const TextPair> fr();
std::span<const TextPair> es();
std::span<const TextPair> it();
std::span<const TextPair> pl();
std::span<const TextPair> tr();
std::span<const TextPair> uk();

}  // namespace ok::catalog
