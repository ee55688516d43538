native=qt6-base-dev

# Debian's sources lack the tablet header and the bundled SQLite, hence no tablet events and no SQL module.
build() {
  cross_cmake -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF \
    -DFEATURE_schannel=ON -DINPUT_openssl=no -DINPUT_opengl=no \
    -DFEATURE_{png,jpeg,gif,ico,testlib}=ON \
    -DFEATURE_{tabletevent,dbus,printsupport,pkg_config,sql,xml,concurrent}=OFF
  cross_ninja install
}
