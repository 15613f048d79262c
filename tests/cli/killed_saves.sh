#!/usr/bin/env bash
# Kills `delk-report --save-as` at random moments while it saves over a project with one name
# (replaced by a rename) and over one name of a hard-linked project (written where it stands),
# and checks afterwards that nothing was lost: the project holds its old content or the new
# one, whole, or, for a save killed while it wrote in place, the copy of the old content it
# keeps (beside the file, or in the folder of kept copies) holds that content whole, and opening
# the project names it; a file
# under a kept copy's name always holds the whole old content; a hard-linked project's other
# name holds what the saved name holds. Where bindfs and /dev/fuse are there, the same for a
# project on a FUSE mount that shows no ACL (written where it stands), whose killed saves'
# temporaries the next whole save removes. With DELK_KILLED_SAVES_WITHOUT_HARD_LINKS=1, the same
# on shares that offer no hard links: rclone mounts (--vfs-cache-mode writes, and off) and sshfs
# with hard links disabled. Exit 1 when any round lost content. Every run starts from an empty
# work folder, with what a killed earlier run left there unmounted and ended. Run by hand at full
# size:
#   tests/cli/killed_saves.sh build/src/app/delk-report 200 20
# Arguments: DELK_REPORT [KILLS (default 20)] [MEGABYTES of each project (default 2)] [WORK folder,
# emptied first]
set -euo pipefail
shopt -s nullglob
source "$(dirname "$0")/shares.bash"
report="$(realpath "$1")"
kills="${2:-20}"
megabytes="${3:-2}"
work="${4:-$(mktemp -d)}"
fixture="$(cd "$(dirname "$0")/../data/reports" && pwd)/english_yield.qil"
mkdir -p "$work"
unmount_left_over "$work"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
# Copies that cannot lie beside the file (a share that ignores the mode asked of a new file) go
# to the folder of kept copies: the run's own.
export XDG_STATE_HOME="$work/state"
kept="$XDG_STATE_HOME/delk/kept"

# Two projects of the given size, told apart by their descriptions (lines of 59 letters, so the
# re-flow on save keeps them), and what a whole save of each writes.
make_project() {
  local letter="$1" out="$2"
  local line
  line="$(printf "%59s" "" | tr ' ' "$letter")"
  {
    sed -n '1,/^##StartDesc##/p' "$fixture"
    yes "$line"$'\r' | head -n $((megabytes * 1024 * 1024 / 61)) || true
    sed -n '/^##EndDesc##/,$p' "$fixture"
  } > "$out"
  "$report" --record-results --save-as "whole-$out" "$out" > /dev/null
}
make_project a a.qil
make_project b b.qil

# FUSE mounts of folders of their own, as network shares through FUSE are: each kind of share is
# saved on in the folder of its name.
kinds=(plain hard-linked)
trap stop_shares EXIT
mkdir -p server
if mount_bindfs server share; then kinds+=(share); else echo "saves on a share not tried: $share_why"; fi
if [ "${DELK_KILLED_SAVES_WITHOUT_HARD_LINKS:-0}" = 1 ]; then
  mkdir -p rclone-server rclone-uncached-server sshfs-server
  if mount_rclone rclone-server rclone-share writes; then
    kinds+=(rclone-share)
  else
    echo "saves on an rclone share not tried: $share_why"
  fi
  # Without a cache rclone writes a file only from its start: a save writes it as cp does.
  if mount_rclone rclone-uncached-server rclone-uncached-share off; then
    kinds+=(rclone-uncached-share)
  else
    echo "saves on an rclone share without a cache not tried: $share_why"
  fi
  if mount_sshfs sshfs-server sshfs-share disable_hardlink; then
    kinds+=(sshfs-share)
  else
    echo "saves on an sshfs share without hard links not tried: $share_why"
  fi
fi

failed=0
for kind in "${kinds[@]}"; do
  dir=.
  if [[ "$kind" = *share ]]; then dir="$kind"; fi
  # How long a whole save over a project there takes, so that the kills fall before, during and
  # after the write.
  cp whole-a.qil "$dir/timing.qil"
  start=$(date +%s%N)
  if ! said="$("$report" --record-results --save-as "$dir/timing.qil" b.qil 2>&1 > /dev/null)"; then
    echo "$kind: a save that is not killed fails: $said" >&2
    failed=1
    continue
  fi
  span_us=$(( ($(date +%s%N) - start) / 1000 * 12 / 10 ))
  rm -f "$dir/timing.qil"
  cp whole-a.qil "$dir/project.qil"
  mixed=0 twin_differs=0 kept_old=0 saved_new=0 kept_copy=0
  for ((i = 1; i <= kills; i++)); do
    rm -f twin.qil "$dir"/.~delk-kept-* "$kept"/.~delk-kept-*
    if [ "$kind" = hard-linked ]; then ln project.qil twin.qil; fi
    cp "$dir/project.qil" old.qil
    if cmp -s old.qil whole-a.qil; then source=b.qil; else source=a.qil; fi
    "$report" --record-results --save-as "$dir/project.qil" "$source" > /dev/null 2>&1 &
    pid=$!
    sleep "$(printf "0.%06d" $(( (RANDOM * 32768 + RANDOM) % span_us )))"
    kill -9 "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    copies=("$dir"/.~delk-kept-*-project.qil "$kept"/.~delk-kept-*-project.qil)
    for copy in "${copies[@]}"; do
      if ! cmp -s "$copy" old.qil; then
        mixed=$((mixed + 1))
        echo "$kind, kill $i: $copy is named as a kept copy but does not hold the whole old project" >&2
      fi
    done
    if cmp -s "$dir/project.qil" old.qil; then
      kept_old=$((kept_old + 1))
    elif cmp -s "$dir/project.qil" "whole-$source"; then
      saved_new=$((saved_new + 1))
    elif [ "$kind" != plain ] && [ ${#copies[@]} -eq 1 ] && cmp -s "${copies[0]}" old.qil; then
      kept_copy=$((kept_copy + 1))
      said="$("$report" --page 0 "$dir/project.qil" 2>&1 > /dev/null || true)"
      if ! grep -qF "$(realpath "${copies[0]}")" <<< "$said"; then
        mixed=$((mixed + 1))
        echo "$kind, kill $i: opening the project does not name the copy of its old content" >&2
      fi
    else
      mixed=$((mixed + 1))
      echo "$kind, kill $i: $dir/project.qil holds neither the old nor the new project, and no copy keeps the old" >&2
    fi
    if [ "$kind" = hard-linked ] && ! cmp -s twin.qil project.qil; then
      twin_differs=$((twin_differs + 1))
      echo "$kind, kill $i: the other name no longer holds what the saved name holds" >&2
    fi
    # Start each round from a whole project.
    if ! cmp -s "$dir/project.qil" old.qil && ! cmp -s "$dir/project.qil" "whole-$source"; then
      cp old.qil "$dir/project.qil"
    fi
  done
  if [ "$dir" != . ]; then
    # What the killed saves left under a temporary's name is provably theirs: a whole save
    # removes it, once the share has let go of the killed processes' files.
    sleep 1.5
    "$report" --record-results --save-as "$dir/project.qil" a.qil > /dev/null 2>&1
    left=("$dir"/.~delk-save-*)
    if [ ${#left[@]} -ne 0 ]; then
      mixed=$((mixed + 1))
      echo "$kind: a whole save left the killed saves' temporaries: ${left[*]}" >&2
    fi
  fi
  echo "$kills kills of saves of a $kind ${megabytes} MB project: old content kept $kept_old," \
       "new content whole $saved_new, killed while written in place with the old content kept whole" \
       "in a copy $kept_copy, mixed $mixed, other name different $twin_differs"
  if [ "$mixed" -ne 0 ] || [ "$twin_differs" -ne 0 ]; then failed=1; fi
done
[ "$failed" -eq 0 ]
