#pragma once
// The rule, checked apart from the engine's own code: a card goes down at most once, the Seven
// of Hearts opens the hand, and after it only Sevens and the cards next to a run.

#include "engine/PlayRule.h"

#include <gtest/gtest.h>

inline ::testing::AssertionResult LegalPlay(const PlayedCards& down, CardIndex card)
{
    if (down.Has(card))
        return ::testing::AssertionFailure() << "card " << card << " played twice";
    if (!down.Has(kSevenOfHearts))
        return card == kSevenOfHearts ? ::testing::AssertionSuccess()
                                      : ::testing::AssertionFailure() << "card " << card << " opened the hand";
    if (IsSeven(card) || down.Has(card + 4) || (card >= 4 && down.Has(card - 4)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "card " << card << " was not legal";
}
