/*
 * Holds the one shared generator, built on first call with state 1.
 */
#include "Random.h"

namespace zantrel {

CRandom& ProgramRandom()
{
    static CRandom generator;
    return generator;
}

} // namespace zantrel
