#!/usr/bin/env bash
# Saves by `delk-report --save-as` that meet a failing system call (injected with strace), a file
# that appears under the name or a link re-pointed meanwhile, or a kill while the old content is
# copied aside or the file is written in place: each failure says its own reason and leaves the
# old content, a save whose content is whole counts as saved, the folder is synced once the new
# name stands, and what a killed save leaves is told when the file is opened next. Skipped
# (exit 77) where strace cannot trace.
# Arguments: DELK_REPORT [WORK folder]
set -uo pipefail
report="$(realpath "$1")"
work="${2:-$(mktemp -d)}"
fixture="$(cd "$(dirname "$0")/../data/reports" && pwd)/english_yield.qil"
if ! strace -qq -o /dev/null true 2> /dev/null; then
  echo "strace cannot trace processes here"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"
cd "$work"
failed=0
fail() {
  echo "$*" >&2
  failed=1
}

"$report" --page 0 --save-as new.qil "$fixture" > /dev/null || exit 1
printf 'DELK_105\r\nold\r\n' > old.qil

# A fresh out.qil with the old content (mode 640), hard-linked to twin.qil when asked.
prepare() {
  rm -f out.qil twin.qil ./.~delk-*
  cp old.qil out.qil
  chmod 640 out.qil
  if [ "${1:-}" = linked ]; then ln out.qil twin.qil; fi
}

# Saves the fixture as out.qil under strace with the given options; sets rc and err.
save() {
  err="$(strace -f -qq -o /dev/null "$@" "$report" --page 0 --save-as "$PWD/out.qil" "$fixture" 2>&1 > /dev/null)"
  rc=$?
}

# Checks the last save: its exit status, a text its message holds (none when empty) and the
# file out.qil then holds.
expect() {
  local name="$1" want_rc="$2" text="$3" content="$4"
  [ "$rc" -eq "$want_rc" ] || fail "$name: exit $rc, expected $want_rc; said: $err"
  if [ -n "$text" ] && ! grep -qF -- "$text" <<< "$err"; then fail "$name: said '$err', not '$text'"; fi
  cmp -s out.qil "$content" || fail "$name: out.qil does not hold $content"
}

out="$PWD/out.qil"

# A read whose check of the opened file fails says that failure, not that the file is of another kind.
read_err="$(strace -f -qq -o /dev/null -P "$fixture" -e inject=newfstatat:error=EIO:when=2 \
  "$report" --page 0 "$fixture" 2>&1 > /dev/null)"
grep -qF "Device I/O error: $fixture" <<< "$read_err" || fail "failing check of the opened file: said '$read_err'"

# Failing calls: the reason is the call's own, and nothing is touched.
prepare
save -P "$out" -e inject=newfstatat:error=EIO
expect "failing stat of the file" 1 "Device I/O error: $out" old.qil
[ "$(stat -c %a out.qil)" = 640 ] || fail "failing stat of the file: its mode changed"

prepare linked
save -P "$out" -e inject=newfstatat:error=EIO:when=3+
expect "failing fstat while written in place" 1 "Device I/O error: $out" old.qil

prepare
save -e inject=flistxattr:error=ENOSPC
expect "full disk while the file's attributes are copied" 1 "Disk full: $out" old.qil
[ "$(stat -c %h out.qil)" = 1 ] || fail "full disk while the file's attributes are copied: links changed"

rm -rf folder link.qil && mkdir folder && ln -s folder link.qil
err="$("$report" --page 0 --save-as "$PWD/link.qil" "$fixture" 2>&1 > /dev/null)"
rc=$?
[ "$rc" -eq 1 ] && grep -qF "$PWD/link.qil is a folder" <<< "$err" || fail "link to a folder: exit $rc, said: $err"

# A link whose reading fails fails the save with that reason: the link stays a link and the
# file it names keeps its old content.
rm -f link.qil && prepare && ln -s out.qil link.qil
err="$(strace -f -qq -o /dev/null -P "$PWD/link.qil" -e inject=readlink:error=EIO \
  "$report" --page 0 --save-as "$PWD/link.qil" "$fixture" 2>&1 > /dev/null)"
rc=$?
expect "failing read of a link" 1 "Device I/O error: $PWD/link.qil" old.qil
[ -L link.qil ] || fail "failing read of a link: the link became a file"

# A link re-pointed to a longer name while the save reads it is followed whole: the save
# writes the file the whole name names, and no file under a cut name appears.
long="out-with-a-longer-name-than-the-first.qil"
rm -f link.qil "$long" && prepare && cp old.qil "$long" && ln -s out.qil link.qil
(sleep 0.3 && ln -sfn "$long" link.qil) &
err="$(strace -f -qq -o /dev/null -P "$PWD/link.qil" -e inject=readlink:delay_enter=1000000 \
  "$report" --page 0 --save-as "$PWD/link.qil" "$fixture" 2>&1 > /dev/null)"
rc=$?
wait
[ "$rc" -eq 0 ] || fail "link re-pointed to a longer name: exit $rc; said: $err"
cmp -s "$long" new.qil || fail "link re-pointed to a longer name: $long does not hold the new content"
stray="$(ls -A | grep -vxF -e "$long" -e out.qil -e link.qil -e old.qil -e new.qil -e folder -e trace.txt)"
[ -z "$stray" ] || fail "link re-pointed to a longer name: a file under a cut name: $stray"
rm -f link.qil "$long"

# A failing check of this user's right to write the file says its own reason; an interrupted
# one is asked again.
while IFS=: read -r fault want_rc reason; do
  prepare
  save -P "$out" -e inject=access:error="$fault":when=1
  if [ "$want_rc" -eq 0 ]; then content=new.qil; else content=old.qil; fi
  expect "failing check of the right to write ($fault)" "$want_rc" "${reason:+$reason: $out}" "$content"
done << 'END'
EIO:1:Device I/O error
ENOSPC:1:Disk full
EROFS:1:Read-only file system
EINTR:0:
END

# A save in place whose copy of the old content goes to the folder of kept copies (the file's
# folder is not the saver's to write) and cannot make that folder says why. As root the saver is
# a made-up user that needs no account.
as_saver=()
if [ "$(id -u)" -eq 0 ]; then as_saver=(setpriv --reuid=41002 --regid=41002 --clear-groups); fi
if [ "$(id -u)" -ne 0 ] || command -v setpriv > /dev/null; then
  while IFS=: read -r fault reason; do
    if [ -d shut ]; then chmod 755 shut; fi
    rm -rf shut home && mkdir shut home && cp old.qil shut/p.qil && chmod 666 shut/p.qil && chmod 555 shut
    chmod 777 home
    err="$(XDG_STATE_HOME="$PWD/home/state" strace -f -qq -o /dev/null -e inject=mkdir:error="$fault" \
      "${as_saver[@]}" "$report" --page 0 --save-as "$PWD/shut/p.qil" "$fixture" 2>&1 > /dev/null)"
    rc=$?
    [ "$rc" -eq 1 ] && grep -qF "$reason: $PWD/shut/p.qil (no copy of its old content could be kept" <<< "$err" ||
      fail "folder of kept copies not made ($fault): exit $rc, said: $err"
    cmp -s shut/p.qil old.qil || fail "folder of kept copies not made ($fault): the file changed"
  done << 'END'
ENOSPC:Disk full
EDQUOT:Disk full
EIO:Device I/O error
END
  chmod 755 shut
fi

# A close that fails: a share may tell only there that what was written never reached it. A file
# renamed into place was closed and checked as the temporary it was, before it was named (the
# file's own closes after that change nothing); a file written in place fails with the close's
# reason and gets its old content back (where that close fails too, the file read back holds it,
# and no copy is left). Its first close is of what its old content was read through.
prepare plain
save -P "$out" -e inject=close:error=EIO
expect "failing close of a plain file" 0 "" new.qil
prepare linked
save -P "$out" -e inject=close:error=EIO:when=2
expect "failing first close of a linked file" 1 "Device I/O error: $out" old.qil
cmp -s twin.qil old.qil || fail "failing first close of a linked file: twin.qil is not the old content"
if compgen -G './.~delk-*' > /dev/null; then fail "failing first close of a linked file: left $(echo ./.~delk-*)"; fi
prepare linked
save -P "$out" -e inject=close:error=EIO
expect "failing closes of a linked file" 1 "Device I/O error: $out" old.qil
if grep -qF "its old content is kept" <<< "$err"; then fail "failing closes of a linked file: said '$err'"; fi
if compgen -G './.~delk-*' > /dev/null; then fail "failing closes of a linked file: left $(echo ./.~delk-*)"; fi

# The folder is synced after the rename or link that gives the file its name.
for kind in existing new; do
  prepare
  if [ "$kind" = new ]; then rm out.qil; fi
  strace -f -qq -y -o trace.txt -e trace=rename,renameat,renameat2,link,linkat,fsync \
    "$report" --page 0 --save-as "$out" "$fixture" > /dev/null
  awk -v out="\"$out\"" -v folder="<$PWD>)" \
    'index($0, out) && /(rename|link)/ {named = 1} named && /fsync\(/ && index($0, folder) {synced = 1}
     END {exit !synced}' trace.txt || fail "$kind file: no sync of the folder after its name was given"
done

# A file that appears under the name while a new one is written is left as it is.
rm -f out.qil
(sleep 0.3 && printf 'theirs\r\n' > out.qil) &
save -e inject=fsync:delay_enter=1000000:when=1
wait
printf 'theirs\r\n' > theirs.qil
expect "file appearing meanwhile" 1 "$out appeared" theirs.qil

# A kill while the file is written in place: the copy of the old content stays, as readable as
# the file was, and opening the file says where it is.
prepare linked
chgrp "$(id -gn)" out.qil
save -P "$out" -e inject=ftruncate:signal=KILL
copies=(./.~delk-kept-*-out.qil)
if [ ${#copies[@]} -ne 1 ] || ! cmp -s "${copies[0]}" old.qil; then
  fail "killed save in place: no whole copy of the old content: ${copies[*]}"
else
  [ "$(stat -c %a:%g "${copies[0]}")" = "$(stat -c %a:%g out.qil)" ] ||
    fail "killed save in place: the copy is $(stat -c %a:%g "${copies[0]}"), the file $(stat -c %a:%g out.qil)"
  err="$("$report" --page 0 out.qil 2>&1 > /dev/null)"
  grep -qF "$(realpath "${copies[0]}")" <<< "$err" || fail "opening the torn file does not name the copy: $err"
fi

# A kill while the old content is copied aside, before anything is written in place: the copy
# never stands under a kept copy's name, opening the file names none, and the next save leaves
# nothing of the killed one behind. Both where the folder takes an unnamed file and where it
# does not (its O_TMPFILE open made to fail: the copy is then a named temporary until whole).
{ printf 'DELK_105\r\n'; head -c 300000 /dev/zero | tr '\0' x; } > big-old.qil
prepare_big() {
  rm -f out.qil twin.qil ./.~delk-*
  cp big-old.qil out.qil && ln out.qil twin.qil
}
prepare_big
unnamed_open="$(strace -f -qq -o /dev/stdout -e trace=openat "$report" --page 0 --save-as "$out" "$fixture" \
  2> /dev/null | grep -n -m 1 O_TMPFILE | cut -d: -f1)"
[ -n "$unnamed_open" ] || fail "a save in place makes no unnamed copy of the old content"
for naming in unnamed named; do
  prepare_big
  no_unnamed=()
  if [ "$naming" = named ]; then no_unnamed=(-e inject=openat:error=EOPNOTSUPP:when="$unnamed_open"); fi
  save "${no_unnamed[@]}" -e inject=pwrite64:signal=KILL:when=2
  what="kill while the old content is copied ($naming)"
  [ "$rc" -ne 0 ] || fail "$what: the save was not killed"
  cmp -s out.qil big-old.qil || fail "$what: out.qil changed"
  named="$(ls -A | grep -F '.~delk-kept-')"
  [ -z "$named" ] || fail "$what: a part of it is named $named"
  err="$("$report" --page 0 out.qil 2>&1 > /dev/null)"
  ! grep -qF "old content is kept" <<< "$err" || fail "$what: opening the file says: $err"
  "$report" --page 0 --save-as "$out" "$fixture" > /dev/null 2>&1 || fail "$what: the next save failed"
  left="$(ls -A | grep -F '.~delk-')"
  [ -z "$left" ] || fail "$what: left after the next save: $left"
done
rm -f twin.qil big-old.qil

# Another user's file of a team, saved by a member and killed while written in place: the copy
# is in the file's group with its mode, so the file's owner reads it (as root only: it takes
# two users, made-up ids that need no account).
if [ "$(id -u)" -eq 0 ] && command -v setpriv > /dev/null; then
  rm -rf team && mkdir team && chmod 755 . && chown 41001:41010 team && chmod 2775 team
  cp old.qil team/p.qil && chown 41001:41010 team/p.qil && chmod 660 team/p.qil
  : "$(strace -f -qq -o /dev/null -P "$PWD/team/p.qil" -e inject=ftruncate:signal=KILL \
    setpriv --reuid=41002 --regid=41002 --groups=41010 \
    "$report" --page 0 --save-as "$PWD/team/p.qil" "$fixture" 2>&1)"
  copies=(team/.~delk-kept-*-p.qil)
  if [ ${#copies[@]} -ne 1 ] || [ "$(stat -c %a:%g "${copies[0]}")" != 660:41010 ] ||
    ! setpriv --reuid=41001 --regid=41001 --groups=41010 cat "${copies[0]}" | cmp -s - old.qil; then
    fail "killed save of another user's file: its owner cannot read the copy: $(stat -c '%n %a %U:%G' team/.~* 2>&1)"
  fi
fi

exit "$failed"
