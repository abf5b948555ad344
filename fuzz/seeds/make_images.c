/* Writes the image seeds of the image_decode target: tiny PNG and JPEG files in several layouts.
   Build and run from the repository root:
     cc -O1 -I/usr/include/stb fuzz/seeds/make_images.c -o /tmp/make_images -lm && /tmp/make_images fuzz/corpus/image_decode */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <stdio.h>

static unsigned char pixels[8 * 6 * 4];

static void fill(int channels) {
    for (int i = 0; i < 8 * 6 * channels; ++i) pixels[i] = (unsigned char)(i * 37 + 11);
}

int main(int argc, char** argv) {
    const char* dir = argc > 1 ? argv[1] : ".";
    char path[512];
    for (int channels = 1; channels <= 4; ++channels) {
        fill(channels);
        snprintf(path, sizeof path, "%s/seed_%dch.png", dir, channels);
        if (!stbi_write_png(path, 8, 6, channels, pixels, 8 * channels)) return 1;
    }
    fill(3);
    snprintf(path, sizeof path, "%s/seed_q90.jpg", dir);
    if (!stbi_write_jpg(path, 8, 6, 3, pixels, 90)) return 1;
    snprintf(path, sizeof path, "%s/seed_q10.jpg", dir);
    if (!stbi_write_jpg(path, 7, 5, 3, pixels, 10)) return 1;
    fill(1);
    snprintf(path, sizeof path, "%s/seed_gray.jpg", dir);
    if (!stbi_write_jpg(path, 3, 9, 1, pixels, 50)) return 1;
    snprintf(path, sizeof path, "%s/seed_1x1.png", dir);
    if (!stbi_write_png(path, 1, 1, 1, pixels, 1)) return 1;
    return 0;
}
