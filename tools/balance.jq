# The tables of tools/balance. The input is a list of campaigns: {player, battles, level}.

def median: sort | .[length / 2 | floor];
def count(condition): map(select(condition)) | length;
def percent(condition): 100 * count(condition) / length;
def span: "\(min) to \(max)";
def row($widths): [., $widths] | transpose | map("\(.[0])" + " " * ([.[1] - ("\(.[0])" | length), 1] | max)) | add;
def aim($text; $measured; $isMet): [if $isMet then "met" else "MISSED" end, $text, $measured] | row([8, 58, 0]);

def campaigns($player): map(select(.player == $player));
def wins: map(.battles[]) | count(.won);
def longestRunOfLosses: .battles | group_by(.level) | map(count(.won | not)) | max;

campaigns("spender") as $spenders
| ($spenders | map(.battles[])) as $battles
| ($battles | map(select(.won))) as $wins
| "\nSpends coins, picks skills at random",
  ($battles | count(.level <= 3 and (.won | not))
   | aim("wins levels 1 to 3 at the first try"; "\(.) losses"; . == 0)),
  ($spenders | map(.battles | percent(.won))
   | aim("wins 65 to 90 % of 40 battles"; "\(span) %, mean \(add / length | round) %"; min >= 65 and max <= 90)),
  ($spenders | map(.level)
   | aim("passes level 20"; "ends at level \(span)"; min > 20)),
  ($spenders | map(longestRunOfLosses) | max
   | aim("never loses one level six times running"; "at most \(.)"; . < 6)),
  ($battles | map(.seconds) | median
   | aim("battles of 45 to 180 seconds (median)"; round; . >= 45 and . <= 180)),
  ($battles | map(.skill_choices) | median
   | aim("five to eight skill choices (median)"; .; . >= 5 and . <= 8)),
  ($wins | percent(.castle_fell)
   | aim("some wins by felling the castle, some by holding out"; "\(round) % by felling"; . > 0 and . < 100)),

  "Never upgrades",
  (100 - 100 * (campaigns("miser") | wins) / ($wins | length)
   | aim("wins at least a fifth fewer"; "\(round) % fewer"; . >= 20)),

  "Never picks a skill",
  (campaigns("unskilled") | map(.level)
   | aim("does not pass level 10"; "ends at level \(span)"; max <= 10)),

  "\nThe first player's castle is hurt in \($wins | percent(.player_health < 1) | round) % of wins,"
  + " and under a third of its health in \($wins | percent(.player_health < 1 / 3) | round) %.\n",

  (["Level", "Battles", "Won %", "Felled %", "Health %", "Seconds"],
   ($battles | group_by(.level)[] | select(first.level <= 30) | map(select(.won)) as $won
    | [first.level, length, (percent(.won) | round), (percent(.won and .castle_fell) | round),
       (100 * ($won | map(.player_health) | median // 0) | round), (map(.seconds) | median | round)])
   | row([7, 9, 7, 10, 10, 0]))
