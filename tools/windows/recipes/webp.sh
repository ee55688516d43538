native=libwebp-dev

# The program only shows pictures: the decoder, and the container reader that finds an animation's first frame.
build() {
  cross_cmake -DWEBP_USE_THREAD=OFF \
    -DWEBP_BUILD_{ANIM_UTILS,CWEBP,DWEBP,GIF2WEBP,IMG2WEBP,VWEBP,WEBPINFO,LIBWEBPMUX,WEBPMUX,EXTRAS}=OFF
  cross_ninja webpdecoder webpdemux
  install -Dm644 -t "$prefix/lib" ../build/lib{webpdecoder,webpdemux}.a
  install -Dm644 -t "$prefix/include/webp" src/webp/{decode,demux,mux_types,types}.h
}
