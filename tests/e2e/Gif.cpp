/*
 * Turns a GIF file into palette indexes, a palette and a transparent index. ReadGif loads the
 * whole file into memory, and both helpers work on that one buffer: ReadPalette parses the leading
 * bytes by hand, then DecodeIndexes has the Windows Imaging Component decode the first frame. COM
 * is initialised only around the second step. The first failure stops the work and leaves its
 * reason in `error`; the output may by then be partly filled.
 */
#include "Gif.h"

#include <wincodec.h>

#include <cstdio>

namespace e2e {

namespace {

// Releases a COM interface.
template <typename T>
class Com {
 public:
  Com() = default;
  // A copy would release the same reference a second time.
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  ~Com() {
    if (p_) p_->Release();
  }
  // Hands out the bare slot without releasing what it holds, so it is meant for one call on an
  // empty holder.
  T** put() { return &p_; }
  T* operator->() const { return p_; }
  T* get() const { return p_; }

 private:
  T* p_ = nullptr;
};

std::string Hex(HRESULT result) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(result));
  return text;
}

// The global palette and the transparent index of the graphic control extension.
bool ReadPalette(const std::vector<unsigned char>& file, Gif& out, std::string& error) {
  // The size test comes first because the signature and the bytes read below need it: 6 bytes of
  // signature and 7 of screen descriptor make 13.
  if (file.size() < 13 || std::string(file.begin(), file.begin() + 6) != "GIF89a") {
    error = "not a GIF89a file";
    return false;
  }
  const unsigned flags = file[10];
  if (!(flags & 0x80)) {
    error = "no global palette";
    return false;
  }
  // The low three bits give the size: 7 means 2 << 7 = 256 entries, or 768 bytes, so such a file
  // needs at least 781 bytes.
  const std::size_t entries = std::size_t{2} << (flags & 7);
  std::size_t at = 13;
  if (file.size() < at + entries * 3) {
    error = "palette cut short";
    return false;
  }
  for (std::size_t i = 0; i < entries && i < out.palette.size(); ++i, at += 3)
    out.palette[i] = RGB(file[at], file[at + 1], file[at + 2]);
  // Extensions up to the first image: 0x21, label, then sub-blocks up to an empty one.
  while (at + 1 < file.size() && file[at] == 0x21) {
    const unsigned label = file[at + 1];
    // Now at the size byte of the first sub-block. With a size of 4 at offset 783, the walk below
    // goes to 788, finds the 0 there and ends at 789, where the next block starts.
    at += 2;
    if (label == 0xF9 && at + 5 < file.size() && file[at] == 4 && (file[at + 1] & 1))
      out.transparent = file[at + 4];
    while (at < file.size() && file[at] != 0) at += file[at] + 1u;
    ++at;
  }
  return true;
}

// The palette indexes of the first frame, as the imaging component decodes them.
bool DecodeIndexes(const std::vector<unsigned char>& file, Gif& out, std::string& error) {
  HRESULT result = S_OK;
  // Reads `result` by reference, so each call must store its code there before this is asked. True
  // means failure, with the step and its code in `error`.
  const auto failed = [&](const char* what) {
    if (SUCCEEDED(result)) return false;
    error = std::string(what) + " " + Hex(result);
    return true;
  };
  Com<IWICImagingFactory> factory;
  Com<IWICStream> wicStream;
  Com<IWICBitmapDecoder> decoder;
  Com<IWICBitmapFrameDecode> frame;
  WICPixelFormatGUID format{};
  UINT width = 0, height = 0;
  result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                            IID_IWICImagingFactory, reinterpret_cast<void**>(factory.put()));
  if (failed("CoCreateInstance")) return false;
  result = factory->CreateStream(wicStream.put());
  if (failed("CreateStream")) return false;
  // The stream reads from this buffer without copying it, so `file` must outlive the decoding; the
  // caller owns it.
  result = wicStream->InitializeFromMemory(const_cast<BYTE*>(file.data()),
                                           static_cast<DWORD>(file.size()));
  if (failed("InitializeFromMemory")) return false;
  result = factory->CreateDecoderFromStream(wicStream.get(), nullptr,
                                            WICDecodeMetadataCacheOnDemand, decoder.put());
  if (failed("CreateDecoderFromStream")) return false;
  result = decoder->GetFrame(0, frame.put());
  if (failed("GetFrame")) return false;
  result = frame->GetPixelFormat(&format);
  if (failed("GetPixelFormat")) return false;
  // Only this format stores one index per byte, which the buffer size and the stride below rely
  // on.
  if (format != GUID_WICPixelFormat8bppIndexed) {
    error = "the frame is not 8 bits per pixel, indexed";
    return false;
  }
  result = frame->GetSize(&width, &height);
  if (failed("GetSize")) return false;
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.indexes.assign(static_cast<std::size_t>(width) * height, 0);
  // The stride equals the width, so rows have no padding and pixel x, y is at y * width + x.
  result = frame->CopyPixels(nullptr, width, width * height, out.indexes.data());
  return !failed("CopyPixels");
}

}  // namespace

bool ReadGif(const std::wstring& path, Gif& out, std::string& error) {
  std::vector<unsigned char> file;
  const HANDLE handle =
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    unsigned char buffer[4096];
    DWORD got = 0;
    // A successful read of 0 bytes marks the end of the file.
    while (ReadFile(handle, buffer, sizeof buffer, &got, nullptr) && got)
      file.insert(file.end(), buffer, buffer + got);
    CloseHandle(handle);
  }
  if (file.empty()) {
    error = "cannot read the file";
    return false;
  }
  if (!ReadPalette(file, out, error)) return false;

  const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // RPC_E_CHANGED_MODE means the thread already runs COM in another mode, which still serves for
  // decoding.
  if (FAILED(started) && started != RPC_E_CHANGED_MODE) {
    error = "CoInitializeEx " + Hex(started);
    return false;
  }
  const bool decoded = DecodeIndexes(file, out, error);
  // Only a successful initialisation, S_FALSE included, is balanced here. The COM holders are
  // local to DecodeIndexes, so their interfaces are released before this point, as they must be.
  if (SUCCEEDED(started)) CoUninitialize();
  return decoded;
}

}  // namespace e2e
