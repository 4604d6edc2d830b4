#include "headless/HeadlessGame.h"

#include "engine/CardListOps.h"
#include "engine/PlayRule.h"
#include "headless/QuietTable.h"
#include "opponents/ExpertChoice.h"
#include "opponents/OpponentChoice.h"
#include "opponents/RandomNumber.h"

#include <algorithm>

// The quiet table, telling the observer what happens and answering Yes to another game until
// the games wanted are played.
class HeadlessGame::Table final : public QuietTable {
public:
    Table(MGlobal& globals, TableObserver* observer) : g(globals), mObserver(observer) {}

    void Attach(SevensGame* game) { mGame = game; }

    long hands = 0;
    long games = 0;
    long gamesWanted = 0;

    void ShowLastPlay(SeatIndex seat, CardIndex card) override
    {
        if (mObserver) {
            mObserver->OnPlay(*mGame, seat, card);
        }
    }
    void ShowHandOver() override { HandSettled(); }
    std::string ShowGameOver(const std::array<std::int16_t, 4>& money) override
    {
        HandSettled();
        if (mObserver) {
            mObserver->OnGameOver(*mGame);
        }
        ++games;
        g.gbUserWonGame = std::all_of(money.begin(), money.end(), [&](auto m) { return m <= money[kUserSeat]; });
        return games < gamesWanted ? "YES" : "NO";
    }

private:
    // A hand won by a computer seat that left someone broke shows the hand-over and then the
    // game-over dialog: one hand, counted once.
    void HandSettled()
    {
        if (mGame->DealGeneration() == mSettledDeal) {
            return;
        }
        mSettledDeal = mGame->DealGeneration();
        ++hands;
        if (mObserver) {
            mObserver->OnHandSettled(*mGame);
        }
    }
    std::uint64_t mSettledDeal = 0;

    MGlobal& g;
    TableObserver* mObserver;
    SevensGame* mGame = nullptr;
};

HeadlessGame::HeadlessGame(std::int16_t skillLevel, std::uint32_t seed, TableObserver* observer)
    : HeadlessGame(skillLevel, skillLevel, seed, observer)
{
}

HeadlessGame::HeadlessGame(std::int16_t userLevel, std::int16_t opponentsLevel, std::uint32_t seed,
                           TableObserver* observer)
    : mSkillLevel(userLevel), mTable(std::make_unique<Table>(mGlobals, observer)), mObserver(observer)
{
    mGlobals.giSkillLevel = opponentsLevel;
    mGlobals.gUser.name = "User";
    mGlobals.gUser.player1 = "Player 1";
    mGlobals.gUser.player2 = "Player 2";
    mGlobals.gUser.player3 = "Player 3";
    SetRandomSeed(static_cast<std::int32_t>(seed % 2147483646u) + 1);
    SetExpertSeed(seed);
    mGame = std::make_unique<SevensGame>(mGlobals, *mTable, mSeats, seed);
    mTable->Attach(mGame.get());
    mGame->LoadDeck();
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::PlayGames(long games)
{
    mTable->gamesWanted = mTable->games + games;
    mTable->closed = false;
    mGame->StartGame(true);
    while (!mTable->closed) {
        TakeUserTurn();
    }
}

void HeadlessGame::TakeUserTurn()
{
    GameState& s = mGame->State();
    if (mObserver) {
        mObserver->OnUserTurn(*mGame);
    }
    if (!s.mbUserCanPlay) {
        mGame->cmdUser_Click();
        return;
    }
    CardIndex card = kSevenOfHearts;
    if (s.mbSevenHeartsPlayed) {
        PlayCandidates candidates;
        BuildCandidateLists(s.miHeld[kUserSeat], s.mPlayed, candidates);
        const HandRecord record = s.RecordFor(kUserSeat, TableLevels(mGlobals.giSkillLevel));
        card = ChooseCard(mSkillLevel, s.miHeld[kUserSeat], candidates, &record);
    }
    // Click the middle of the card's visible strip, as a player would.
    const int position = FindCard(s.mvUserHand, card);
    const float x = static_cast<float>(s.miHandX + position * s.miCardSpacing + s.miCardSpacing / 2);
    const float y = static_cast<float>(s.miHandY + SevensGame::kCardHeight / 2);
    mGame->Form_MouseDown(x, y);
    mGame->Form_Click();
}

long HeadlessGame::HandsPlayed() const { return mTable->hands; }
long HeadlessGame::GamesPlayed() const { return mTable->games; }
const SevensGame& HeadlessGame::Game() const { return *mGame; }
MGlobal& HeadlessGame::Globals() { return mGlobals; }
