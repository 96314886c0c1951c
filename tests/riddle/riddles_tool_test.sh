#!/usr/bin/env bash
# Runs vexorad-riddles as a user would and checks its output and exit codes.
set -u
tool=$1
fail() { echo "FAIL: $*"; exit 1; }

line='^\{"level":[1-4],"digits":\[[1-9],[1-9],[1-9]\],"kinds":\[[0-9]+,[0-9]+,[0-9]+\],"colors":\[[0-9]+,[0-9]+,[0-9]+\],"cells":\[(\[((null|[0-2]),){5}(null|[0-2])\],?){4}\],"sums":\[[0-9]+,[0-9]+,[0-9]+\],"result":[0-9]+\}$'
for level in 1 2 3 4; do
    for flags in "" "--no-shapes" "--no-colors"; do
        out=$("$tool" --level "$level" --count 50 --seed 7 $flags) || fail "level $level $flags exited $?"
        [ "$(printf '%s\n' "$out" | wc -l)" -eq 50 ] || fail "level $level $flags: not 50 lines"
        bad=$(printf '%s\n' "$out" | grep -Ecv "$line")
        [ "$bad" -eq 0 ] || fail "level $level $flags: $bad malformed lines"
        printf '%s\n' "$out" | grep -q "\"level\":$level," || fail "level $level not reported"
    done
done

[ "$("$tool" --level 3 --count 20 --seed 99)" = "$("$tool" --level 3 --count 20 --seed 99)" ] \
    || fail "same seed, different riddles"
"$tool" --level 1 --count 3 >/dev/null || fail "tick seeded run failed"

warn=$("$tool" --level 1 --count 2 --seed 1 --no-shapes --no-colors 2>&1 >/dev/null)
[ "$(printf '%s\n' "$warn" | grep -c Auswielfehler)" -eq 1 ] || fail "both options off: no single warning"
kinds=$("$tool" --level 1 --count 1 --seed 1 --no-shapes --no-colors 2>/dev/null | grep -o '"kinds":\[[0-9,]*\]')
[ "$kinds" != '"kinds":[5,5,5]' ] || fail "shapes not turned on"
"$tool" --level 1 --count 1 --seed 1 --no-shapes --no-colors 2>/dev/null \
    | grep -q '"colors":\[16711680,16711680,16711680\]' || fail "colours off: not all blue"

for args in "" "--level 5 --count 1" "--level 0 --count 1" "--level 2" "--count 3" \
            "--level 2 --count -1" "--level 2 --count x" "--level 2 --count 1 --seed" \
            "--level 2 --count 1 --seed 4294967296" "--level 2 --count 1 --frobnicate"; do
    "$tool" $args >/dev/null 2>/tmp/vexorad-usage.$$
    status=$?
    [ "$status" -eq 2 ] || fail "'$args' exited $status, not 2"
    grep -q '^usage: vexorad-riddles' /tmp/vexorad-usage.$$ || fail "'$args': no usage message"
done
rm -f /tmp/vexorad-usage.$$

for args in --help -h; do
    out=$("$tool" $args 2>/dev/null) || fail "$args exited $?"
    grep -q '^usage: vexorad-riddles' <<<"$out" || fail "$args: no usage on stdout"
done
[ "$("$tool" --version)" = "vexorad-riddles 1.0" ] || fail "--version"
[ "$("$tool" --level=3 --count=2 --seed=5)" = "$("$tool" --level 3 --count 2 --seed 5)" ] \
    || fail "--level=3 differs from --level 3"

# The warning is one line that ends in a plain newline.
"$tool" --level 1 --count 1 --no-shapes --no-colors 2>&1 >/dev/null | od -An -c | grep -q '\\r' \
    && fail "the warning holds a carriage return"

# --explain adds the working; every step is re-derived here from the riddle's own cells, sums
# and digits by the whole factors of rows it names: the counts and total they give, the known
# digits taken off, what is left, positive, and the digit; the last step adds up the question row.
check_steps='
def comb($c; $sums; $f): [[range(3) as $s | [$f[] | .[1] * $c[.[0]][$s]] | add // 0],
                          ([$f[] | .[1] * $sums[.[0]]] | add // 0)];
def reads($r; $c): . as $x | comb($c; $r.sums; $x.combine) as [$k, $t]
  | $x.counts == $k and $x.total == $t and $x.count == $k[$x.symbol] and $x.count > 0
    and $x.rest > 0
    and $x.rest == $t - ([$x.known[] | $k[.[0]] * .[1]] | add // 0)
    and ([range(3) as $s | select($s != $x.symbol and $k[$s] != 0)] | length)
        == ($x.known | length);
all(.[]; . as $r
  | [range(3) as $row | [range(3) as $s | [$r.cells[$row][] | select(. == $s)] | length]] as $c
  | ($r.steps[-1] | .kind == "question" and .value == $r.result
       and .counts == [range(3) as $s | [$r.cells[3][] | select(. == $s)] | length])
    and all($r.steps[] | select(.kind == "one-kind" or .kind == "put-in" or .kind == "compare");
          reads($r; $c) and .count * .digit == .rest and .digit == $r.digits[.symbol]
            and all(.known[]; $r.digits[.[0]] == .[1]))
    and all($r.steps[] | select(.kind == "try");
          .digits == $r.digits and ([.cases[] | select(.fails == null)] | length) == 1
          and all(.cases[] | select(.fails == null) | .readings[]; reads($r; $c)))
    and all($r.steps[]; .kind == "one-kind" or .kind == "put-in" or .kind == "compare"
                        or .kind == "try" or .kind == "question"))'
for level in 1 2 3 4; do
    out=$("$tool" --level "$level" --count 500 --seed 11 --explain) || fail "--explain level $level exited $?"
    [ "$(printf '%s\n' "$out" | wc -l)" -eq 500 ] || fail "--explain level $level: not 500 lines"
    printf '%s\n' "$out" | jq -e -s "$check_steps" >/dev/null \
        || fail "--explain level $level: a step does not add up"
    # The riddles are the same as without --explain; only the steps are added.
    [ "$(printf '%s\n' "$out" | sed 's/,"steps":.*}$/}/')" = "$("$tool" --level "$level" --count 500 --seed 11)" ] \
        || fail "--explain level $level changes the riddles"
done
"$tool" --level 4 --count 500 --seed 11 --explain | grep -q '"kind":"try"' || fail "no level-4 riddle tried"
"$tool" --level 2 --count 5 --seed 11 | grep -q steps && fail "steps without --explain"

# An output that cannot be written stops the tool at once, with a reason and status 1.
err=$(timeout 20 "$tool" --level 2 --count 100000000 2>&1 >/dev/full)
status=$?
[ "$status" -eq 1 ] || fail "/dev/full: exited $status, not 1"
grep -q 'No space left on device' <<<"$err" || fail "/dev/full: no reason given: $err"
status=$( (trap '' PIPE; timeout 20 "$tool" --level 2 --count 100000000 2>/dev/null | head -1 >/dev/null
           echo "${PIPESTATUS[0]}") )
[ "$status" -eq 1 ] || fail "reader gone with SIGPIPE ignored: exited $status, not 1"
echo "vexorad-riddles: all checks passed"
