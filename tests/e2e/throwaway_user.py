"""A user of its own for one run of an end-to-end check.

Orca refuses to start beside another Orca of the same user, and a desktop session (its bus,
its sound server, its speech server) belongs to a user. So a check that runs Orca runs as a
user made for the run alone: several runs may go at once, each its own user, and none can end
or disturb another's. The script calls run_as_own_user() first; that makes the user and a
folder it owns, runs the same script again as that user with the same arguments, ends whatever
the user left running, one process at a time by its id, and removes the user. Inside,
run_folder() gives the folder.

Making a user needs root; a developer who is not root needs sudo without a password.
"""
import os
import pwd
import secrets
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Set in the run of the script as the throwaway user: its name and its folder.
USER_VARIABLE = "ZORBIN_E2E_USER"
FOLDER_VARIABLE = "ZORBIN_E2E_FOLDER"
# useradd and userdel take a lock on /etc/passwd; another run's may hold it a moment.
ACCOUNTS_LOCK = 60.0
ENDING = 5.0


def as_root():
    return [] if os.geteuid() == 0 else ["sudo", "-n"]


def inside():
    return USER_VARIABLE in os.environ


def run_folder():
    return os.environ[FOLDER_VARIABLE]


def accounts(command):
    """useradd or userdel, again while another run holds the accounts' lock."""
    end = time.monotonic() + ACCOUNTS_LOCK
    while True:
        done = subprocess.run(as_root() + command, capture_output=True, text=True, check=False)
        if done.returncode == 0:
            return
        # 1: the files could not be updated (locked); 10 (useradd), 10 (userdel): the same.
        if done.returncode not in (1, 10) or time.monotonic() > end:
            raise SystemExit(f"{' '.join(command)} failed ({done.returncode}): "
                             f"{done.stderr.strip()}")
        time.sleep(0.2 + secrets.randbelow(300) / 1000)


def make_user(tag):
    """A system user with no login and its own group, and a folder of its own for its home and
    the run's files. Names are made of the tag, this process's id and a random part."""
    name = f"{tag}-{os.getpid()}-{secrets.token_hex(3)}"
    folder = tempfile.mkdtemp(prefix=f"{tag}.")
    os.chmod(folder, 0o755)
    accounts(["useradd", "--system", "--no-create-home", "--home-dir",
              os.path.join(folder, "home"), "--shell", "/usr/sbin/nologin", "--user-group",
              name])
    entry = pwd.getpwnam(name)
    subprocess.run(as_root() + ["chown", f"{entry.pw_uid}:{entry.pw_gid}", folder], check=True)
    return name, entry.pw_uid, folder


def processes_of(uid):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/status", encoding="utf-8") as status:
                for line in status:
                    if line.startswith("Uid:"):
                        if int(line.split()[1]) == uid:
                            found.append(int(entry))
                        break
        except (OSError, ValueError):
            continue
    return found


def signal_each(pids, sig):
    for pid in pids:
        if as_root():
            subprocess.run(as_root() + ["kill", f"-{sig.name[3:]}", str(pid)],
                           capture_output=True, check=False)
        else:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass


def end_what_is_left(uid):
    """Every process the user still has (a daemon Orca or a bus started, say): SIGTERM to each
    by its id, then SIGKILL to any still there."""
    left = processes_of(uid)
    if not left:
        return []
    signal_each(left, signal.SIGTERM)
    end = time.monotonic() + ENDING
    while processes_of(uid) and time.monotonic() < end:
        time.sleep(0.1)
    signal_each(processes_of(uid), signal.SIGKILL)
    while processes_of(uid) and time.monotonic() < end + ENDING:
        time.sleep(0.1)
    return left


def hand_over(path, uid):
    """A file given on the command line that the throwaway user is to write."""
    with open(path, "a", encoding="utf-8"):
        pass
    subprocess.run(as_root() + ["chown", str(uid), path], check=True)


def prepare_x_sockets():
    """Xvfb run by a user that is not root cannot make the sockets' folder as root's."""
    path = "/tmp/.X11-unix"
    if not os.path.isdir(path):
        subprocess.run(as_root() + ["install", "-d", "-m", "1777", path], check=True)


def run_as_own_user(tag, seconds, writes=(), keep=False):
    """Runs this script again, with its arguments, as a throwaway user; gives its exit status.
    `writes` are files it may write; `seconds` bounds the run; the folder is kept on a failure
    or when `keep` is set."""
    missing = [t for t in ("useradd", "userdel", "runuser") if shutil.which(t) is None and
               not os.path.exists(f"/usr/sbin/{t}")]
    if missing:
        raise SystemExit(f"{tag}: missing {' '.join(missing)} (Debian: passwd, util-linux)")
    prepare_x_sockets()
    name, uid, folder = make_user(tag)
    env = {"PATH": "/usr/local/bin:/usr/bin:/bin", USER_VARIABLE: name, FOLDER_VARIABLE: folder,
           "HOME": os.path.join(folder, "home"), "TERM": os.environ.get("TERM", "dumb")}
    if os.environ.get("TMPDIR"):
        env["TMPDIR"] = os.environ["TMPDIR"]
    command = as_root() + ["runuser", "-u", name, "--", "env", "-i"]
    command += [f"{k}={v}" for k, v in env.items()]
    command += [sys.executable, os.path.abspath(sys.argv[0])] + sys.argv[1:]
    print(f"{tag}: running as the throwaway user {name} (uid {uid}) in {folder}", flush=True)
    code = 1
    child = None

    def ended(number, _frame):
        raise SystemExit(f"{tag}: ended by signal {number}")

    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, ended)
    try:
        for path in writes:
            hand_over(path, uid)
        child = subprocess.Popen(command, cwd=os.getcwd())
        try:
            code = child.wait(seconds)
        except subprocess.TimeoutExpired:
            print(f"{tag}: the run went past {seconds:.0f} s; ending it", flush=True)
            code = 1
    finally:
        left = end_what_is_left(uid)
        if child is not None:
            child.wait()
        if left:
            print(f"{tag}: ended {len(left)} processes the run left", flush=True)
        accounts(["userdel", name])
        if code == 0 and not keep:
            subprocess.run(as_root() + ["rm", "-rf", folder], check=False)
        else:
            print(f"{tag}: the run's folder is kept: {folder}", flush=True)
    return code
