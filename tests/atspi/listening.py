"""The hand-shake of each screen-reader check with run.sh.

Qt's accessibility bridge sends only the events some listener had asked for
when the program started, so a check registers its listeners first, says so
by making READY_FILE, and only then does run.sh start the program and write
its process id to PID_FILE.
"""

import sys
import time


def listening_then_pid(ready_file, pid_file, timeout=30):
    """Makes ready_file, then returns the process id run.sh writes to pid_file."""
    open(ready_file, "w").close()
    end = time.time() + timeout
    while time.time() < end:
        try:
            with open(pid_file) as f:
                text = f.read().strip()
            if text:
                return int(text)
        except FileNotFoundError:
            pass
        time.sleep(0.05)
    print("FAIL the program was not started", file=sys.stderr)
    sys.exit(1)
