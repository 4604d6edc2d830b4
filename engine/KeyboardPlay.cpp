// The user's turn by keyboard: a highlight walks through the hand and a key plays the card under
// it by clicking it, so a key brings exactly the hints, sounds and turns a click brings.

#include "engine/SevensGame.h"


void SevensGame::ShowHighlight()
{
    const int k = static_cast<int>(m.mvUserHand.size());
    if (m.miHighlight >= k) {
        m.miHighlight = k - 1; // the hand shrank under it: the card now at its right end
    }
    mTable.ShowHandHighlight(m.miHighlight);
}

void SevensGame::KeyPress(HandKey key)
{
    if (!m.mbUserTurn) {
        return;
    }
    const int k = static_cast<int>(m.mvUserHand.size());
    switch (key) {
    case HandKey::Left:
    case HandKey::Right: {
        if (k == 0) {
            return;
        }
        m.miHighlight = hand::StepHighlight(m.miHighlight, k, key == HandKey::Right);
        ShowHighlight();
        return;
    }
    case HandKey::Play: {
        if (m.miHighlight < 0 || m.miHighlight >= k) {
            return;
        }
        const hand::Point middle =
            hand::StripMiddle(hand::Layout{m.miHandX, m.miHandY, m.miCardSpacing}, k, m.miHighlight);
        Form_MouseDown(middle.x, middle.y);
        Form_Click();
        return;
    }
    case HandKey::PayPot:
        cmdUser_Click();
        return;
    }
}
