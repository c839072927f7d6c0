#include "FontWarmUp.h"

// Where fonts are not configured through fontconfig there is nothing to read ahead.
FontWarmUp::FontWarmUp() = default;

FontWarmUp::~FontWarmUp() = default;

void FontWarmUp::finish() {}
