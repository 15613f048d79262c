# FUSE shares of a script's own folders, for bash scripts of this folder (sourced): bindfs without
# extended attributes, rclone, and sshfs to an SSH server the script starts itself on 127.0.0.1
# with a configuration of its own (neither /etc/ssh nor ~/.ssh is read or written). Each mount
# function returns 1 where the share cannot be had here, and then sets share_why to why not (it
# must run in the script's own shell, not in $(...), to be stopped later); stop_shares ends what
# they started, and unmount_left_over what a killed earlier run left below a folder.

share_why=""
share_pids=()  # the programs serving the mounts, then the SSH server: stopped in this order

# Waits until MNT shows a FUSE file system served by PID; 1 where PID ends first or it takes 10 s.
await_fuse_mount() {
  local pid="$1" mnt="$2" t
  for ((t = 0; t < 200; t++)); do
    if mountpoint -q "$mnt" && [ "$(stat -f -c %t "$mnt")" = 65735546 ]; then return 0; fi
    kill -0 "$pid" 2> /dev/null || return 1
    sleep 0.05
  done
  return 1
}

fuse_unavailable() {
  if [ ! -w /dev/fuse ] || ! command -v fusermount3 > /dev/null; then
    share_why="/dev/fuse or fusermount3 is missing or closed to this user"
    return 0
  fi
  return 1
}

# Runs a FUSE program in the background, its output to LOG, and waits for its mount at MNT.
# Arguments: NAME LOG MNT PROGRAM [ARGUMENT...]
start_fuse() {
  local name="$1" log="$2" mnt="$3"
  shift 3
  mkdir -p "$mnt"
  "$@" > "$log" 2>&1 &
  local pid=$!
  if ! await_fuse_mount "$pid" "$mnt"; then
    kill "$pid" 2> /dev/null || true
    share_why="$name could not mount a folder here: $(tail -n 1 "$log")"
    return 1
  fi
  share_pids=("$pid" "${share_pids[@]}")
}

# Others may use the mount where the superuser makes it; a user's own mount is theirs.
mount_bindfs() {
  local src="$1" mnt="$2" options=(--xattr-none)
  fuse_unavailable && return 1
  command -v bindfs > /dev/null || { share_why="bindfs is not installed"; return 1; }
  if [ "$(id -u)" -ne 0 ]; then options+=(--no-allow-other); fi
  start_fuse bindfs "$mnt.log" "$mnt" bindfs -f "${options[@]}" "$src" "$mnt"
}

# Arguments: SRC MNT CACHE_MODE (off or writes) [more of rclone's flags]. Its empty
# configuration, cache and log are in MNT.rclone.
mount_rclone() {
  local src="$1" mnt="$2" cache="$3"
  shift 3
  fuse_unavailable && return 1
  command -v rclone > /dev/null || { share_why="rclone is not installed"; return 1; }
  local own others=()
  own="$(realpath -m "$mnt.rclone")"
  mkdir -p "$own/cache" && : > "$own/rclone.conf"
  if [ "$(id -u)" -eq 0 ]; then others=(--allow-other); fi
  start_fuse rclone "$own/log" "$mnt" rclone mount --config "$own/rclone.conf" --cache-dir "$own/cache" \
    --vfs-cache-mode "$cache" "${others[@]}" "$@" ":local:$(realpath "$src")" "$mnt"
}

# Arguments: SRC MNT [more of sshfs's -o options]. The server's configuration, keys, pid file and
# logs are in MNT.sshd.
mount_sshfs() {
  local src="$1" mnt="$2" more="${3:-}"
  fuse_unavailable && return 1
  local sshd
  sshd="$(PATH="$PATH:/usr/sbin:/sbin" command -v sshd)" || true
  if [ -z "$sshd" ] || ! command -v sshfs > /dev/null || ! command -v ssh-keygen > /dev/null; then
    share_why="sshfs, sshd or ssh-keygen is not installed"
    return 1
  fi
  # The superuser's sshd separates privileges in /run/sshd, which a fresh system lacks.
  if [ "$(id -u)" -eq 0 ] && ! mkdir -p /run/sshd 2> /dev/null; then
    share_why="/run/sshd, which sshd needs, cannot be made"
    return 1
  fi
  local own user port attempt
  own="$(realpath -m "$mnt.sshd")"
  user="$(id -un)"
  mkdir -p "$own"
  rm -f "$own"/*_key "$own"/*_key.pub
  ssh-keygen -q -t ed25519 -N "" -f "$own/host_key" > /dev/null &&
    ssh-keygen -q -t ed25519 -N "" -f "$own/client_key" > /dev/null || { share_why="ssh-keygen could not make a key"; return 1; }
  cp "$own/client_key.pub" "$own/authorized_keys"
  # A port another program takes meanwhile is tried again with another.
  for ((attempt = 0; attempt < 3; attempt++)); do
    port=$((20000 + (RANDOM * 32768 + RANDOM) % 40000))
    cat > "$own/sshd_config" << END
Port $port
ListenAddress 127.0.0.1
HostKey $own/host_key
AuthorizedKeysFile $own/authorized_keys
PidFile $own/sshd.pid
AllowUsers $user
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
Subsystem sftp internal-sftp
END
    "$sshd" -D -e -f "$own/sshd_config" > "$own/sshd.log" 2>&1 &
    local sshd_pid=$! t
    for ((t = 0; t < 200; t++)); do
      if grep -q "^Server listening on 127.0.0.1 port $port" "$own/sshd.log"; then break 2; fi
      kill -0 "$sshd_pid" 2> /dev/null || break
      sleep 0.05
    done
    kill "$sshd_pid" 2> /dev/null || true
    sshd_pid=""
  done
  if [ -z "$sshd_pid" ]; then
    share_why="sshd could not start: $(tail -n 1 "$own/sshd.log")"
    return 1
  fi
  share_pids+=("$sshd_pid")
  local options="IdentityFile=$own/client_key,IdentitiesOnly=yes,BatchMode=yes,UserKnownHostsFile=/dev/null"
  options+=",GlobalKnownHostsFile=/dev/null,StrictHostKeyChecking=no,LogLevel=ERROR"
  if [ "$(id -u)" -eq 0 ]; then options+=",allow_other"; fi
  if [ -n "$more" ]; then options+=",$more"; fi
  start_fuse sshfs "$own/sshfs.log" "$mnt" sshfs -f -p "$port" -F /dev/null -o "$options" \
    "$user@127.0.0.1:$(realpath "$src")" "$mnt"
}

stop_shares() {
  local pid
  for pid in "${share_pids[@]}"; do
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
  done
  share_pids=()
}

# Unmounts every mount below FOLDER (deepest first) and ends the SSH servers whose pid files lie
# there: what an earlier run that was killed left.
unmount_left_over() {
  local folder mount pid_file pid
  folder="$(realpath -m "$1")"
  while read -r mount; do
    mount="$(printf '%b' "$mount")"
    if [ "$(id -u)" -eq 0 ]; then umount -l "$mount"; else fusermount3 -u -z "$mount"; fi
  done < <(awk -v below="$folder/" 'index($2, below) == 1 {print $2}' /proc/self/mounts | sort -r)
  for pid_file in "$folder"/*.sshd/sshd.pid; do
    [ -f "$pid_file" ] || continue
    pid="$(cat "$pid_file")"
    if tr '\0' ' ' < "/proc/$pid/cmdline" 2> /dev/null | grep -qF "${pid_file%/sshd.pid}/sshd_config"; then
      kill "$pid"
    fi
  done
}
