/*
 * Defines the two log categories, which need exactly one definition.
 */
#include "SlateGlobals.h"

DEFINE_LOG_CATEGORY(LogSlate);
DEFINE_LOG_CATEGORY(LogSlateStyles);
