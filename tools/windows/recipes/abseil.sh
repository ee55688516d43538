native=libabsl-dev

build() {
  cross_cmake -DCMAKE_CXX_STANDARD=17 -DABSL_PROPAGATE_CXX_STD=ON -DBUILD_TESTING=OFF
  cross_ninja install
}
