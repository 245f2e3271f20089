// A stand-in for Windows' UI Automation core (UIAutomationCore.dll), for the
// Windows checks only. Wine's own core cannot serve a client of a Qt program:
// the first step to a child deadlocks the game (its provider thread calls back
// into the blocked GUI thread), it answers that no client is listening, so Qt
// raises no events, and its pattern and event functions are stubs.
//
// Qt resolves six functions of this DLL at run time, at the first WM_GETOBJECT
// its window receives. This DLL answers that a client is listening, keeps the
// root provider Qt hands to UiaReturnRawElementProvider, and records every
// event Qt raises with the name and control type of its source (read at once:
// the words of a report are what it says at that moment). A test on the Linux
// side talks to it over TCP on 127.0.0.1, one command a line and one JSON
// answer a line:
//   events                 the events since the last call, oldest first
//   root                   the window's element
//   element ID             its main properties
//   props ID               every property it answers, by number
//   children ID            its children, in order (Navigate)
//   parent ID
//   patterns ID            the control patterns it offers, by number
//   grid ID                the Grid pattern's row and column counts
//   item ID ROW COLUMN     the Grid pattern's GetItem
//   griditem ID            the GridItem pattern: row, column and grid
//   focus [ID]             GetFocus of the window, or of that element (Qt's
//                          elements are all fragment roots that answer it
//                          with their focused child)
// Every provider call runs on the GUI thread, where Qt's objects live: the
// network thread hands each command to a window of that thread.
//
// Wine loads it instead of its own with WINEDLLOVERRIDES=uiautomationcore=n
// from the prefix's system32; the port it listens on goes to the file named in
// QUORVANTIS_UIA_PORT_FILE.
// Winsock before windows.h, which would bring the old one; windows.h before
// the COM headers, which need its types.
// clang-format off
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <oleauto.h>
#include <uiautomationcore.h>
// clang-format on

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The control pattern interfaces the checks read, as Windows' headers declare
// them (mingw-w64's uiautomationcore.h has only the element interfaces).
// Outside the unnamed namespace: GCC takes a class there that nothing in this
// file derives from to have no implementation, and turns the calls into
// jumps to nowhere.
struct IGridProviderStandIn : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetItem(int row, int column,
                                            IRawElementProviderSimple** item) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RowCount(int* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ColumnCount(int* count) = 0;
};
struct IGridItemProviderStandIn : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_Row(int* row) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Column(int* column) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RowSpan(int* span) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ColumnSpan(int* span) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple** grid) = 0;
};

namespace {

const GUID kIidGridProvider = {
    0xb17d6187, 0x0907, 0x464b, {0xa1, 0x68, 0x0e, 0xf1, 0x7a, 0x15, 0x72, 0xb1}};
const GUID kIidGridItemProvider = {
    0xd02541f1, 0xfb81, 0x4d64, {0xae, 0x32, 0xf5, 0x20, 0xf8, 0xa6, 0xdb, 0xd1}};

const int kNameProperty = 30005;
const int kControlTypeProperty = 30003;
const int kGridPattern = 10006;
const int kGridItemPattern = 10007;
const UINT kRunCommand = WM_APP + 1;

CRITICAL_SECTION eventsLock;
std::string pendingEvents;  // JSON objects separated by commas
long eventCount = 0;

// GUI thread only, from here on.
HWND worker = nullptr;
IRawElementProviderSimple* root = nullptr;
std::vector<IRawElementProviderSimple*> elements;
std::map<IUnknown*, int> elementIds;

std::string Utf8(const wchar_t* text, int length) {
  if (!text || length == 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, &out[0], size, nullptr, nullptr);
  return out;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Json(const VARIANT& value) {
  switch (value.vt) {
    case VT_BSTR:
      return Quoted(Utf8(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal))));
    case VT_I4:
      return std::to_string(value.lVal);
    case VT_BOOL:
      return value.boolVal ? "true" : "false";
    case VT_R8: {
      std::ostringstream number;
      number << value.dblVal;
      return number.str();
    }
    case VT_UNKNOWN:
      return value.punkVal ? "\"<object>\"" : "null";
    default:
      return "\"<variant " + std::to_string(value.vt) + ">\"";
  }
}

// One id per provider object: Qt keeps one provider per accessible object,
// so the same object comes back with the same id.
int IdOf(IRawElementProviderSimple* element, bool owned) {
  if (!element) return 0;
  IUnknown* identity = nullptr;
  element->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity));
  const auto found = elementIds.find(identity);
  if (found != elementIds.end()) {
    identity->Release();
    if (owned) element->Release();
    return found->second;
  }
  identity->Release();  // the element below keeps the object alive
  if (!owned) element->AddRef();
  elements.push_back(element);
  const int id = static_cast<int>(elements.size());
  elementIds[identity] = id;
  return id;
}

IRawElementProviderSimple* ElementOf(int id) {
  return id >= 1 && id <= static_cast<int>(elements.size())
             ? elements[static_cast<std::size_t>(id - 1)]
             : nullptr;
}

std::string Property(IRawElementProviderSimple* element, int property) {
  VARIANT value;
  VariantInit(&value);
  if (FAILED(element->GetPropertyValue(property, &value))) return "\"<failed>\"";
  std::string out = value.vt == VT_EMPTY ? "null" : Json(value);
  VariantClear(&value);
  return out;
}

IRawElementProviderFragment* FragmentOf(IRawElementProviderSimple* element) {
  IRawElementProviderFragment* fragment = nullptr;
  if (element) {
    element->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void**>(&fragment));
  }
  return fragment;
}

int Navigate(IRawElementProviderSimple* element, NavigateDirection direction) {
  IRawElementProviderFragment* fragment = FragmentOf(element);
  if (!fragment) return 0;
  IRawElementProviderFragment* target = nullptr;
  fragment->Navigate(direction, &target);
  fragment->Release();
  if (!target) return 0;
  IRawElementProviderSimple* simple = nullptr;
  target->QueryInterface(IID_IRawElementProviderSimple, reinterpret_cast<void**>(&simple));
  target->Release();
  return IdOf(simple, true);
}

// The source of an event as the test needs it: its id, name and control
// type, and its parent's name.
std::string Source(IRawElementProviderSimple* element) {
  const int id = IdOf(element, false);
  const int parent = Navigate(element, NavigateDirection_Parent);
  std::string out = "\"id\":" + std::to_string(id) +
                    ",\"name\":" + Property(element, kNameProperty) +
                    ",\"type\":" + Property(element, kControlTypeProperty) +
                    ",\"parent\":" + std::to_string(parent);
  if (parent) out += ",\"parent_name\":" + Property(ElementOf(parent), kNameProperty);
  return out;
}

void Record(const std::string& event) {
  EnterCriticalSection(&eventsLock);
  if (!pendingEvents.empty()) pendingEvents += ",";
  pendingEvents += "{\"seq\":" + std::to_string(++eventCount) + "," + event + "}";
  LeaveCriticalSection(&eventsLock);
}

template <typename T>
T* Pattern(IRawElementProviderSimple* element, int pattern, const GUID& iid) {
  IUnknown* unknown = nullptr;
  if (!element || FAILED(element->GetPatternProvider(pattern, &unknown)) || !unknown) {
    return nullptr;
  }
  T* typed = nullptr;
  unknown->QueryInterface(iid, reinterpret_cast<void**>(&typed));
  unknown->Release();
  return typed;
}

std::string Element(int id) {
  IRawElementProviderSimple* element = ElementOf(id);
  if (!element) return "{\"error\":\"no element " + std::to_string(id) + "\"}";
  static const std::pair<const char*, int> kMain[] = {
      {"name", 30005},      {"type", 30003},      {"localized_type", 30004}, {"focused", 30008},
      {"focusable", 30009}, {"enabled", 30010},   {"automation_id", 30011},  {"class", 30012},
      {"help", 30013},      {"offscreen", 30022}, {"description", 30159}};
  std::string out = "{\"id\":" + std::to_string(id);
  for (const auto& [key, property] : kMain) {
    out += ",\"" + std::string(key) + "\":" + Property(element, property);
  }
  return out + "}";
}

// Every property from the first (30000) to well past the last of Windows 10
// that answers with a value, whether Qt means to answer it or not.
std::string Properties(int id) {
  IRawElementProviderSimple* element = ElementOf(id);
  if (!element) return "{\"error\":\"no element\"}";
  std::string out = "{";
  for (int property = 30000; property < 30200; ++property) {
    const std::string value = Property(element, property);
    if (value == "null") continue;
    if (out.size() > 1) out += ",";
    out += "\"" + std::to_string(property) + "\":" + value;
  }
  return out + "}";
}

std::string Children(int id) {
  IRawElementProviderSimple* element = ElementOf(id);
  if (!element) return "{\"error\":\"no element\"}";
  std::string out = "[";
  int child = Navigate(element, NavigateDirection_FirstChild);
  for (int guard = 0; child && guard < 10000; ++guard) {
    if (out.size() > 1) out += ",";
    out += std::to_string(child);
    child = Navigate(ElementOf(child), NavigateDirection_NextSibling);
  }
  return out + "]";
}

std::string Patterns(int id) {
  IRawElementProviderSimple* element = ElementOf(id);
  if (!element) return "{\"error\":\"no element\"}";
  std::string out = "[";
  for (int pattern = 10000; pattern < 10040; ++pattern) {
    IUnknown* unknown = nullptr;
    if (SUCCEEDED(element->GetPatternProvider(pattern, &unknown)) && unknown) {
      unknown->Release();
      if (out.size() > 1) out += ",";
      out += std::to_string(pattern);
    }
  }
  return out + "]";
}

std::string Run(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  int id = 0;
  words >> command >> id;
  if (command == "root") return std::to_string(IdOf(root, false));
  if (command == "element") return Element(id);
  if (command == "props") return Properties(id);
  if (command == "children") return Children(id);
  if (command == "parent") return std::to_string(Navigate(ElementOf(id), NavigateDirection_Parent));
  if (command == "patterns") return Patterns(id);
  if (command == "grid") {
    auto* grid = Pattern<IGridProviderStandIn>(ElementOf(id), kGridPattern, kIidGridProvider);
    if (!grid) return "null";
    int rows = -1, columns = -1;
    grid->get_RowCount(&rows);
    grid->get_ColumnCount(&columns);
    grid->Release();
    return "{\"rows\":" + std::to_string(rows) + ",\"columns\":" + std::to_string(columns) + "}";
  }
  if (command == "item") {
    int row = 0, column = 0;
    words >> row >> column;
    auto* grid = Pattern<IGridProviderStandIn>(ElementOf(id), kGridPattern, kIidGridProvider);
    if (!grid) return "null";
    IRawElementProviderSimple* item = nullptr;
    grid->GetItem(row, column, &item);
    grid->Release();
    return std::to_string(IdOf(item, true));
  }
  if (command == "griditem") {
    auto* item =
        Pattern<IGridItemProviderStandIn>(ElementOf(id), kGridItemPattern, kIidGridItemProvider);
    if (!item) return "null";
    int row = -1, column = -1;
    IRawElementProviderSimple* grid = nullptr;
    item->get_Row(&row);
    item->get_Column(&column);
    item->get_ContainingGrid(&grid);
    item->Release();
    return "{\"row\":" + std::to_string(row) + ",\"column\":" + std::to_string(column) +
           ",\"grid\":" + std::to_string(IdOf(grid, true)) + "}";
  }
  if (command == "focus") {
    IRawElementProviderSimple* asked = id ? ElementOf(id) : root;
    IRawElementProviderFragmentRoot* fragmentRoot = nullptr;
    if (asked) {
      asked->QueryInterface(IID_IRawElementProviderFragmentRoot,
                            reinterpret_cast<void**>(&fragmentRoot));
    }
    if (!fragmentRoot) return "0";
    IRawElementProviderFragment* focused = nullptr;
    fragmentRoot->GetFocus(&focused);
    fragmentRoot->Release();
    if (!focused) return "0";
    IRawElementProviderSimple* simple = nullptr;
    focused->QueryInterface(IID_IRawElementProviderSimple, reinterpret_cast<void**>(&simple));
    focused->Release();
    return std::to_string(IdOf(simple, true));
  }
  return "{\"error\":" + Quoted("unknown command: " + line) + "}";
}

struct TCommand {
  std::string line;
  std::string answer;
};

LRESULT CALLBACK WorkerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kRunCommand) {
    auto* command = reinterpret_cast<TCommand*>(lParam);
    command->answer = Run(command->line);
    return 1;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

std::string Drain() {
  EnterCriticalSection(&eventsLock);
  std::string out = "[" + pendingEvents + "]";
  pendingEvents.clear();
  LeaveCriticalSection(&eventsLock);
  return out;
}

void Serve(SOCKET client) {
  std::string buffer;
  char chunk[4096];
  for (;;) {
    const int got = recv(client, chunk, sizeof chunk, 0);
    if (got <= 0) return;
    buffer.append(chunk, static_cast<std::size_t>(got));
    std::size_t end;
    while ((end = buffer.find('\n')) != std::string::npos) {
      TCommand command{buffer.substr(0, end), {}};
      buffer.erase(0, end + 1);
      if (command.line == "events") {
        command.answer = Drain();
      } else {
        SendMessageW(worker, kRunCommand, 0, reinterpret_cast<LPARAM>(&command));
      }
      command.answer += "\n";
      for (std::size_t sent = 0; sent < command.answer.size();) {
        const int n = send(client, command.answer.data() + sent,
                           static_cast<int>(command.answer.size() - sent), 0);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
      }
    }
  }
}

DWORD WINAPI Listen(void*) {
  WSADATA data;
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return 1;
  SOCKET server = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  int size = sizeof address;
  if (server == INVALID_SOCKET ||
      bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(server, 1) != 0 ||
      getsockname(server, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    return 1;
  }
  const char* portFile = std::getenv("QUORVANTIS_UIA_PORT_FILE");
  if (portFile) {
    // Written aside and renamed, so that the reader never sees half a number.
    const std::string partial = std::string(portFile) + ".part";
    if (FILE* out = std::fopen(partial.c_str(), "w")) {
      std::fprintf(out, "%u\n", ntohs(address.sin_port));
      std::fclose(out);
      MoveFileExA(partial.c_str(), portFile, MOVEFILE_REPLACE_EXISTING);
    }
  }
  for (;;) {
    SOCKET client = accept(server, nullptr, nullptr);
    if (client == INVALID_SOCKET) return 1;
    Serve(client);
    closesocket(client);
  }
}

}  // namespace

extern "C" {

LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM,
                                           IRawElementProviderSimple* element) {
  if (!element) return 0;
  if (!worker) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WorkerProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"QuorvantisUiaStandIn";
    RegisterClassW(&windowClass);
    worker = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                             nullptr, windowClass.hInstance, nullptr);
    CreateThread(nullptr, 0, Listen, nullptr, 0, nullptr);
  }
  if (!root) {
    element->AddRef();
    root = element;
  }
  return 0;
}

HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple** element) {
  if (!element) return E_INVALIDARG;
  *element = nullptr;
  return S_OK;
}

BOOL WINAPI UiaClientsAreListening() { return TRUE; }

HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* element, int event) {
  if (!element) return E_INVALIDARG;
  Record("\"kind\":\"event\",\"event\":" + std::to_string(event) + "," + Source(element));
  return S_OK;
}

HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* element,
                                                      int property, VARIANT, VARIANT value) {
  if (!element) return E_INVALIDARG;
  Record("\"kind\":\"property\",\"property\":" + std::to_string(property) + ",\"value\":" +
         (value.vt == VT_EMPTY ? std::string("null") : Json(value)) + "," + Source(element));
  return S_OK;
}

HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple* element, int kind,
                                         int processing, BSTR text, BSTR activity) {
  if (!element) return E_INVALIDARG;
  Record("\"kind\":\"notification\",\"notification_kind\":" + std::to_string(kind) +
         ",\"processing\":" + std::to_string(processing) + ",\"text\":" +
         Quoted(Utf8(text, text ? static_cast<int>(SysStringLen(text)) : 0)) + ",\"activity\":" +
         Quoted(Utf8(activity, activity ? static_cast<int>(SysStringLen(activity)) : 0)) + "," +
         Source(element));
  return S_OK;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) InitializeCriticalSection(&eventsLock);
  return TRUE;
}

}  // extern "C"
