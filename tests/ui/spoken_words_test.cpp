// The sentences a screen reader speaks after each move: each kind of move in, the words out.
#include "ui/spoken_words.h"

#include <QTest>

using zorbin::Happening;
using Kind = zorbin::Happening::Kind;

Q_DECLARE_METATYPE(Happening)

class SpokenWordsTest : public QObject {
    Q_OBJECT
private slots:
    void sentence_data() {
        QTest::addColumn<Happening>("happening");
        QTest::addColumn<QString>("said");
        const auto row = [](const char* name, Happening h, const char* said) {
            QTest::newRow(name) << h << QString::fromUtf8(said);
        };
        row("deal", {Kind::Dealt, 0, 20}, "新しいゲーム。最初のカードは 青 ５。");
        row("a number", {Kind::Played, 1, 7}, "プレーヤー２、赤 ７。");
        row("a skip", {Kind::Played, 2, 56}, "プレーヤー３、緑 スキップ。");
        row("a wild as laid has no colour", {Kind::Played, 3, 13}, "プレーヤー４、ワイルド。");
        row("a draw four as laid", {Kind::Played, 0, 44}, "プレーヤー１、ワイルド ドロー４。");
        row("the colour of a wild", {Kind::ColourChosen, 3, 43}, "色は 黄。");
        row("the stack", {Kind::StackGrew, 1, 12, 6}, "ドロー 合わせて 6枚。");
        row("a draw", {Kind::Drew, 2, zorbin::kNoCard, 1}, "プレーヤー３、1枚 引く。");
        row("nothing to draw", {Kind::Drew, 2, zorbin::kNoCard, 0},
            "プレーヤー３、引けるカードなし。");
        row("one card left", {Kind::LastCard, 1}, "プレーヤー２、残り１枚。");
        row("skipped", {Kind::Skipped, 3}, "プレーヤー４は とばされる。");
        row("reversed", {Kind::Reversed, 0}, "順番が逆回り。");
        row("a computer's turn", {Kind::TurnTo, 2, 7, 0}, "プレーヤー３の番。");
        row("your turn, the top re-coded", {Kind::TurnTo, 0, 28, 0},
            "あなたの番。場は 青 ワイルド。");
        row("your turn with a stack", {Kind::TurnTo, 0, 12, 4},
            "あなたの番。場は 赤 ドロー２。ドロー 4枚 待ち。");
        row("challenge", {Kind::Challenged, 0}, "プレーヤー１、チャレンジ。");
        row("challenge won", {Kind::ChallengeWon, 3}, "チャレンジ成功。");
        row("challenge lost", {Kind::ChallengeLost, 0, zorbin::kNoCard, 6}, "チャレンジ失敗。");
        row("won", {Kind::Won, 2}, "プレーヤー３の勝ち。");
        row("a score", {Kind::Scored, 1, zorbin::kNoCard, -61}, "プレーヤー２ -61点。");
    }
    void sentence() {
        QFETCH(Happening, happening);
        QFETCH(QString, said);
        QCOMPARE(QString::fromStdString(zorbin::ui::words::sentence(happening)), said);
    }
};

QTEST_MAIN(SpokenWordsTest)
#include "spoken_words_test.moc"
