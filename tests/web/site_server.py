"""A folder served on 127.0.0.1 by Python's own http.server, on a port the kernel gave as free:
taken for ours once the server says it serves, and another tried should someone have bound it
in between. Stopped and started again it serves on the same port, so the page keeps its
origin (its service worker and its caches) across the gap, the same folder or another."""
import select
import socket
import subprocess

from checking import Failure
from processes import end

PYTHON = "/usr/bin/python3"
SERVER_BINDS = 30.0


class SiteServer:
    def __init__(self, site):
        self.site = site
        self.proc = None
        self.port = None

    def start(self, site=None):
        """Serves `site` (by default the folder served last) on the port of the last start,
        or on a free one the first time."""
        if self.proc:
            raise Failure(f"asked to serve {site or self.site} while serving {self.site}")
        self.site = site or self.site
        if self.port:
            self.proc = serve(self.site, self.port)
            if not self.proc:
                raise Failure(f"http.server would not serve {self.site} on port {self.port} "
                              f"again")
            return self
        for _ in range(5):
            port = free_port()
            self.proc = serve(self.site, port)
            if self.proc:
                self.port = port
                return self
        raise Failure(f"http.server would not serve {self.site} on five free ports")

    def url(self, query=""):
        return f"http://127.0.0.1:{self.port}/{query}"

    def stop(self):
        """Ends the server: from then on a request to its port is refused."""
        if self.proc:
            end(self.proc)
            self.proc = None


def serve(site, port):
    """http.server on `port`, once it says it serves; None if it would not."""
    proc = subprocess.Popen(
        [PYTHON, "-u", "-m", "http.server", str(port), "--bind", "127.0.0.1", "-d", site],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    if first_line(proc.stdout, SERVER_BINDS).startswith(b"Serving HTTP"):
        return proc
    end(proc)
    return None


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def first_line(pipe, seconds):
    ready, _, _ = select.select([pipe], [], [], seconds)
    return pipe.readline() if ready else b""
