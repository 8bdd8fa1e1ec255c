#include "toolkit/win32/Pictures.h"

#include <wincodec.h>

#include "resources/ResourceIds.h"
#include "toolkit/rules/Geometry.h"
#include "toolkit/win32/SystemLibrary.h"
#include "toolkit/win32/Text.h"

namespace toolkit::win32 {

namespace {

int ResourceIdOf(Artwork artwork) {
  return artwork == Artwork::InfoBubble ? PONYARA_INFO_BUBBLE : PONYARA_QUESTION_BUBBLE;
}

std::size_t SlotOf(Artwork artwork) { return artwork == Artwork::InfoBubble ? 0 : 1; }

HRESULT LastErrorResult() { return HRESULT_FROM_WIN32(LastError()); }

Status FromResult(HRESULT result) {
  return SUCCEEDED(result) ? Status::Ok() : Status::Failed(static_cast<std::uint32_t>(result));
}

}  // namespace

PictureLibrary::~PictureLibrary() {
  scaled_.clear();
  if (comStarted_) {
    using CoUninitializeFn = void(WINAPI*)();
    if (const auto uninitialize = Lookup<CoUninitializeFn>(ole32_.get(), "CoUninitialize"))
      uninitialize();
  }
}

HRESULT PictureLibrary::startCom() {
  if (comStarted_) return S_OK;
  ole32_.reset(LoadSystemLibrary(L"ole32.dll"));
  if (!ole32_) return LastErrorResult();
  using CoInitializeExFn = HRESULT(WINAPI*)(LPVOID, DWORD);
  const auto initialize = Lookup<CoInitializeExFn>(ole32_.get(), "CoInitializeEx");
  coCreateInstance_ = Lookup<decltype(coCreateInstance_)>(ole32_.get(), "CoCreateInstance");
  if (!initialize || !coCreateInstance_) return LastErrorResult();
  // The imaging component is a COM server; this thread is the program's one apartment.
  const HRESULT result = initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  if (FAILED(result)) return result;
  comStarted_ = true;
  return S_OK;
}

Status PictureLibrary::check(Artwork artwork) const {
  if (!FindResourceW(instance_, MAKEINTRESOURCEW(ResourceIdOf(artwork)), RT_RCDATA))
    return LastErrorStatus();
  return Status::Ok();
}

HRESULT PictureLibrary::decode(Artwork artwork, Pixels& out) {
  const HRSRC resource =
      FindResourceW(instance_, MAKEINTRESOURCEW(ResourceIdOf(artwork)), RT_RCDATA);
  if (!resource) return LastErrorResult();
  const DWORD size = SizeofResource(instance_, resource);
  const HGLOBAL loaded = LoadResource(instance_, resource);
  void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes || size == 0) return LastErrorResult();

  HRESULT result = startCom();
  if (FAILED(result)) return result;
  // The original factory class, which Windows 7 has too.
  ComPtr<IWICImagingFactory> factory;
  result = coCreateInstance_(CLSID_WICImagingFactory1, nullptr, CLSCTX_INPROC_SERVER,
                             IID_IWICImagingFactory, factory.putVoid());
  if (FAILED(result)) return result;
  ComPtr<IWICStream> stream;
  if (FAILED(result = factory->CreateStream(stream.put()))) return result;
  // The stream only reads the resource's bytes.
  if (FAILED(result = stream->InitializeFromMemory(static_cast<BYTE*>(bytes), size))) return result;
  ComPtr<IWICBitmapDecoder> decoder;
  if (FAILED(result = factory->CreateDecoder(GUID_ContainerFormatGif, nullptr, decoder.put())))
    return result;
  if (FAILED(result = decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand)))
    return result;
  ComPtr<IWICBitmapFrameDecode> frame;
  if (FAILED(result = decoder->GetFrame(0, frame.put()))) return result;
  ComPtr<IWICFormatConverter> converter;
  if (FAILED(result = factory->CreateFormatConverter(converter.put()))) return result;
  if (FAILED(result = converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPBGRA,
                                            WICBitmapDitherTypeNone, nullptr, 0.0,
                                            WICBitmapPaletteTypeCustom)))
    return result;
  UINT width = 0, height = 0;
  if (FAILED(result = converter->GetSize(&width, &height))) return result;
  // (A side beyond INT_MAX turns negative, which fits no picture either.)
  if (!FitsPicture(static_cast<int>(width), static_cast<int>(height))) return WINCODEC_ERR_BADIMAGE;
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.data.assign(static_cast<std::size_t>(width) * height, 0);
  return converter->CopyPixels(nullptr, width * 4, width * height * 4,
                               reinterpret_cast<BYTE*>(out.data.data()));
}

Status PictureLibrary::prepare(Artwork artwork, UINT dpi, PreparedPicture& out) {
  out = find(artwork, dpi);
  if (out.bitmap) return Status::Ok();

  const std::size_t slot = SlotOf(artwork);
  if (!isDecoded_[slot]) {
    const HRESULT result = decode(artwork, decoded_[slot]);
    if (FAILED(result)) return FromResult(result);
    isDecoded_[slot] = true;
  }
  const Pixels& natural = decoded_[slot];
  const Pixels pixels = ScaleNearest(natural, ScalePixels(natural.width, static_cast<int>(dpi)),
                                     ScalePixels(natural.height, static_cast<int>(dpi)));
  // A DPI that would make a picture larger than any display shows is refused, not held.
  if (pixels.data.empty()) return Status::Failed(ERROR_NOT_ENOUGH_MEMORY);

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = pixels.width;
  info.bmiHeader.biHeight = -pixels.height;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  // CreateDIBSection may fail without an error of its own: none then reads as no memory,
  // never as whatever an earlier call left.
  SetLastError(ERROR_SUCCESS);
  UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits)
    return Status::Failed(GetLastError() ? GetLastError() : ERROR_NOT_ENOUGH_MEMORY);
  CopyMemory(bits, pixels.data.data(), pixels.data.size() * sizeof pixels.data[0]);
  GdiFlush();

  out = {pixels.width, pixels.height, bitmap.get()};
  scaled_.push_back({artwork, dpi, pixels.width, pixels.height, std::move(bitmap)});
  return Status::Ok();
}

PreparedPicture PictureLibrary::find(Artwork artwork, UINT dpi) const {
  for (const Scaled& entry : scaled_) {
    if (entry.artwork == artwork && entry.dpi == dpi)
      return {entry.width, entry.height, entry.bitmap.get()};
  }
  return {};
}

}  // namespace toolkit::win32
