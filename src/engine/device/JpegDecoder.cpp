#include "engine/device/JpegDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>
// After jpeglib.h, which it needs: the message codes.
#include <jerror.h>

namespace eng::device {
namespace {

// Error handling of the C library: every fatal error and the warnings treated as fatal jump back to the one
// setjmp in Decode. Only C frames and the trivial callbacks below lie between, so no destructor is skipped.
struct ErrorContext {
    jpeg_error_mgr base{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    int maxScans = 0;
};

ErrorContext& ContextOf(j_common_ptr cinfo) {
    // base is the first member, and cinfo->err points at it.
    return *reinterpret_cast<ErrorContext*>(cinfo->err);
}

[[noreturn]] void Fail(j_common_ptr cinfo) {
    ErrorContext& context = ContextOf(cinfo);
    (*cinfo->err->format_message)(cinfo, context.message);
    std::longjmp(context.jump, 1);
}

[[noreturn]] void FailWith(j_common_ptr cinfo, const char* text) {
    ErrorContext& context = ContextOf(cinfo);
    std::snprintf(context.message, sizeof context.message, "%s", text);
    std::longjmp(context.jump, 1);
}

void OnMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return; // trace messages
    // Data that ends early: the library would go on with zeros and hand back a partly grey image, and a few
    // bytes claiming a large picture would make it fill all of it. A scan's coded data running out before its
    // blocks do, or the file ending before any scan, is refused; a file that lacks only its end marker, or a
    // progressive one that lacks only its last refining scans, is still taken.
    if (cinfo->is_decompressor) {
        const auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
        const int code = cinfo->err->msg_code;
        if (code == JWRN_HIT_MARKER || (code == JWRN_JPEG_EOF && decompress->input_scan_number == 0))
            FailWith(cinfo, "the JPEG data ends before the image does");
    }
    // Other warnings (corrupt data that the library can step over, extra bytes before a marker) are tolerated as
    // the library intends.
}

void OnProgress(j_common_ptr cinfo) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decompress->input_scan_number > ContextOf(cinfo).maxScans) FailWith(cinfo, "the JPEG has too many scans");
}

// Everything the decode touches after setjmp lives here, outside the jumping frame's registers.
struct DecodeState {
    jpeg_decompress_struct cinfo{};
    ErrorContext error{};
    bool created = false;
};

bool DecodeInto(DecodeState& state, std::span<const std::uint8_t> bytes, const JpegDecoder::Limits& limits,
                JpegDecoder::Result& out) {
    jpeg_decompress_struct& cinfo = state.cinfo;
    cinfo.err = jpeg_std_error(&state.error.base);
    state.error.base.error_exit = &Fail;
    state.error.base.emit_message = &OnMessage;
    state.error.maxScans = limits.maxScans;
    if (setjmp(state.error.jump) != 0) return false;

    jpeg_create_decompress(&cinfo);
    state.created = true;
    cinfo.mem->max_memory_to_use = limits.maxWorkingMemory;
    state.error.progress.progress_monitor = &OnProgress;
    cinfo.progress = &state.error.progress;
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) FailWith(reinterpret_cast<j_common_ptr>(&cinfo), "no image");
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > JDIMENSION(limits.maxSide) ||
        cinfo.image_height > JDIMENSION(limits.maxSide) ||
        std::int64_t{cinfo.image_width} * cinfo.image_height > limits.maxPixels) {
        std::snprintf(state.error.message, sizeof state.error.message, "size %ux%u is out of range", cinfo.image_width,
                      cinfo.image_height);
        return false;
    }
    // A file in several scans (progressive ones) is held whole as coefficients, two bytes a sample, before any
    // row comes out. The library takes no memory cap of its own here, so the size is checked first.
    if (jpeg_has_multiple_scans(&cinfo)) {
        const std::uint64_t coefficients = std::uint64_t{cinfo.image_width} * cinfo.image_height *
                                           static_cast<std::uint64_t>(cinfo.num_components) * 2;
        if (coefficients > static_cast<std::uint64_t>(limits.maxWorkingMemory)) {
            std::snprintf(state.error.message, sizeof state.error.message,
                          "a %ux%u image in several scans needs more than %ld bytes", cinfo.image_width,
                          cinfo.image_height, limits.maxWorkingMemory);
            return false;
        }
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);

    const std::size_t width = cinfo.output_width;
    const std::size_t height = cinfo.output_height;
    const std::size_t stride = width * 4;
    // Grown row by row, so a file claiming a large picture costs only what its data covers before it ends.
    while (cinfo.output_scanline < cinfo.output_height) {
        const std::size_t row = cinfo.output_scanline;
        if (out.rgba.size() < (row + 1) * stride) out.rgba.resize(std::min(height, row * 2 + 16) * stride);
        JSAMPROW rows[1] = {out.rgba.data() + row * stride};
        jpeg_read_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_decompress(&cinfo);
    out.rgba.resize(height * stride);
    if (cmyk) {
        // Files of this kind store inverted CMYK (as every common writer does), so each channel times black is
        // the colour.
        for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
            const unsigned k = out.rgba[i + 3];
            for (std::size_t c = 0; c < 3; ++c)
                out.rgba[i + c] = static_cast<std::uint8_t>((out.rgba[i + c] * k + 127) / 255);
            out.rgba[i + 3] = 255;
        }
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    return true;
}

} // namespace

bool JpegDecoder::Decode(std::span<const std::uint8_t> bytes, const Limits& limits, Result& out, std::string& error) {
    out = Result{};
    error.clear();
    if (bytes.empty()) {
        error = "no data";
        return false;
    }
    auto state = std::make_unique<DecodeState>();
    const bool ok = DecodeInto(*state, bytes, limits, out);
    if (state->created) jpeg_destroy_decompress(&state->cinfo);
    if (!ok) {
        error = state->error.message[0] != '\0' ? state->error.message : "corrupt data";
        out = Result{};
    }
    return ok;
}

} // namespace eng::device
