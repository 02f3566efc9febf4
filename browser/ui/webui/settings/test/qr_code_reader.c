/*
 * Decodes the PNG into 8-bit gray pixels with libpng's simplified API and has ZBar scan them. The
 * pixel buffer stays owned by this function throughout and is freed on every path after its
 * allocation.
 */
#include "browser/ui/webui/settings/test/qr_code_reader.h"

#include <png.h>
#include <stdlib.h>
#include <string.h>
#include <zbar.h>

size_t ReadQrCodeFromPng(const uint8_t* png,
                         size_t png_size,
                         char* text,
                         size_t capacity) {
  png_image image;
  memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png, png_size)) {
    return 0;
  }
  image.format = PNG_FORMAT_GRAY;
  /* The size depends on the format, so the format is set first. Gray takes one byte a pixel: 100
     by 100 pixels need 10000 bytes. */
  size_t pixels_size = PNG_IMAGE_SIZE(image);
  unsigned char* pixels = malloc(pixels_size);
  if (!pixels || !png_image_finish_read(&image, NULL, pixels, 0, NULL)) {
    free(pixels);
    png_image_free(&image);
    return 0;
  }

  size_t result = 0;
  zbar_image_scanner_t* scanner = zbar_image_scanner_create();
  /* Every symbology is switched off before QR is switched on, so a stray barcode match cannot
     raise the count above one. */
  zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
  zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
  zbar_image_t* gray = zbar_image_create();
  zbar_image_set_format(gray, zbar_fourcc('Y', '8', '0', '0'));
  zbar_image_set_size(gray, image.width, image.height);
  /* Without a cleanup handler ZBar does not free the pixels, so they must outlive `gray`. */
  zbar_image_set_data(gray, pixels, pixels_size, NULL);
  if (zbar_scan_image(scanner, gray) == 1) {
    const zbar_symbol_t* symbol = zbar_image_first_symbol(gray);
    unsigned int size = zbar_symbol_get_data_length(symbol);
    /* Strictly less, to leave room for the terminator: a capacity of 512 takes at most 511 bytes. */
    if (size > 0 && size < capacity) {
      memcpy(text, zbar_symbol_get_data(symbol), size);
      text[size] = '\0';
      result = size;
    }
  }
  zbar_image_destroy(gray);
  zbar_image_scanner_destroy(scanner);
  free(pixels);
  return result;
}
