// Runs a command with a standard stream of a kind that a shell cannot make,
// for the program test:
//
//   stream_driver stdin-nonblocking PIECE... -- COMMAND...
//     standard input is a non-blocking pipe; each piece is written once the
//     command waits for the empty pipe, and then the pipe is closed.
//   stream_driver stdout-nonblocking -- COMMAND...
//     standard output is a non-blocking pipe, read a little at a time, each
//     time once the command waits for the full pipe, and copied to the
//     driver's own standard output.
//   stream_driver stdin-reset TEXT -- COMMAND...
//     standard input is a TCP connection on the loopback whose peer sends
//     TEXT and, once the command waits for more, resets the connection.
//
// That the command waits is seen from the outside: it sleeps (Linux's
// /proc/PID/stat), which it does only in the wait for its stream, since its
// other streams are files or already written. So each step follows the
// event it needs, however slow the machine.
//
// The other streams are the driver's own. It exits with the command's status,
// or 128 plus the signal that ended it, as a shell reports it; with 125 if it
// could not set the stream up.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

[[noreturn]] void giveUp(const char* what) {
  std::fprintf(stderr, "stream_driver: %s: %s\n", what, std::strerror(errno));
  std::exit(125);
}

// Whether the process sleeps, or has ended: the state in /proc/PID/stat,
// after the command name in parentheses (which may hold any character).
bool asleepOrEnded(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) {
    giveUp("/proc/PID/stat");
  }
  char text[512];
  const size_t length = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  text[length] = '\0';
  const char* close = std::strrchr(text, ')');
  if (close == nullptr || close[1] != ' ') {
    giveUp("the form of /proc/PID/stat");
  }
  const char state = close[2];
  return state == 'S' || state == 'Z' || state == 'X';
}

// Returns once the command sleeps, checking again every millisecond until
// it does. The check only finds the event; a slow machine takes more checks.
void waitUntilAsleep(pid_t pid) {
  while (!asleepOrEnded(pid)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Gives false where the reader has gone.
bool writeAll(int fd, const std::string& text) {
  for (size_t at = 0; at < text.size();) {
    const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0 && errno == EPIPE) {
      return false;
    }
    if (n <= 0) {
      giveUp("write");
    }
    at += static_cast<size_t>(n);
  }
  return true;
}

// Starts command with fd as its descriptor target, closing fd and close in
// the child. Where the driver was started without that descriptor (CI runs
// with standard input closed), the pipe may already be it: fd is target.
pid_t start(char** command, int fd, int target, int close) {
  const pid_t pid = ::fork();
  if (pid < 0) {
    giveUp("fork");
  }
  if (pid == 0) {
    if (fd != target) {
      ::dup2(fd, target);
      ::close(fd);
    }
    if (close >= 0) {
      ::close(close);
    }
    ::execvp(command[0], command);
    std::fprintf(stderr, "stream_driver: %s: %s\n", command[0], std::strerror(errno));
    std::_Exit(127);
  }
  ::close(fd);
  return pid;
}

int statusOf(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      giveUp("waitpid");
    }
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void makeNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
    giveUp("fcntl");
  }
}

int stdinNonBlocking(const std::vector<std::string>& pieces, char** command) {
  int fds[2];
  if (::pipe(fds) != 0) {
    giveUp("pipe");
  }
  makeNonBlocking(fds[0]);
  const pid_t pid = start(command, fds[0], STDIN_FILENO, fds[1]);
  // The command may end before it has read everything; the driver goes on
  // to wait for it. Only the driver ignores SIGPIPE: the command was started
  // with the disposition the driver was given.
  ::signal(SIGPIPE, SIG_IGN);
  for (const std::string& piece : pieces) {
    waitUntilAsleep(pid);
    if (!writeAll(fds[1], piece)) {
      break;
    }
  }
  ::close(fds[1]);
  return statusOf(pid);
}

int stdoutNonBlocking(char** command) {
  int fds[2];
  if (::pipe(fds) != 0) {
    giveUp("pipe");
  }
  makeNonBlocking(fds[1]);
  const pid_t pid = start(command, fds[1], STDOUT_FILENO, fds[0]);
  char chunk[512];
  // A little at a time, and only once the command waits for room: its pipe
  // is full again before each read. Once it has ended, the rest.
  waitUntilAsleep(pid);
  for (ssize_t n; (n = ::read(fds[0], chunk, sizeof chunk)) != 0;) {
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      giveUp("read");
    }
    writeAll(STDOUT_FILENO, std::string(chunk, static_cast<size_t>(n)));
    waitUntilAsleep(pid);
  }
  ::close(fds[0]);
  return statusOf(pid);
}

int stdinReset(const std::string& text, char** command) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listener, 1) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    giveUp("listen");
  }
  const int client = ::socket(AF_INET, SOCK_STREAM, 0);
  if (client < 0 || ::connect(client, reinterpret_cast<sockaddr*>(&address), length) != 0) {
    giveUp("connect");
  }
  const int peer = ::accept(listener, nullptr, nullptr);
  if (peer < 0) {
    giveUp("accept");
  }
  ::close(listener);
  const pid_t pid = start(command, client, STDIN_FILENO, peer);
  writeAll(peer, text);
  waitUntilAsleep(pid);
  // Closing with a zero linger time sends a reset instead of the end.
  const linger abort{1, 0};
  ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  ::close(peer);
  return statusOf(pid);
}

}  // namespace

int main(int argc, char** argv) {
  int separator = 1;
  while (separator < argc && std::strcmp(argv[separator], "--") != 0) {
    ++separator;
  }
  if (argc < 2 || separator + 1 >= argc) {
    std::fprintf(stderr, "usage: stream_driver MODE [TEXT...] -- COMMAND...\n");
    return 125;
  }
  const std::string mode = argv[1];
  const std::vector<std::string> texts(argv + 2, argv + separator);
  char** command = argv + separator + 1;
  if (mode == "stdin-nonblocking") {
    return stdinNonBlocking(texts, command);
  }
  if (mode == "stdout-nonblocking" && texts.empty()) {
    return stdoutNonBlocking(command);
  }
  if (mode == "stdin-reset" && texts.size() == 1) {
    return stdinReset(texts[0], command);
  }
  std::fprintf(stderr, "stream_driver: unknown mode or wrong arguments: %s\n", argv[1]);
  return 125;
}
